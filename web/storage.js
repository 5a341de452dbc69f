// The player's record lives in the browser's persistent storage (IndexedDB), mounted at /data before the game
// starts and written back whenever the game asks (after each save of the record).
Module.preRun = Module.preRun || [];
Module.preRun.push(function mountStorage() {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("muzzle-storage");
  FS.syncfs(true, function (error) {
    if (error) console.warn("The saved game could not be read from the browser's storage:", error);
    removeRunDependency("muzzle-storage");
  });
});

Module.muzzleStorage = {
  synced: 0, // writes to the browser's storage that have finished
  busy: false,
  again: false,
  // Writes one file of /data to the browser's storage in a transaction started now, for a page that is going
  // away: a whole sync needs more turns of the event loop than a closing page gets. The next sync finds it
  // written.
  Flush: function (path) {
    const db = IDBFS.dbs["/data"];
    if (!db) return;
    IDBFS.loadLocalEntry(path, function (error, entry) {
      if (error) return;
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      IDBFS.storeRemoteEntry(transaction.objectStore(IDBFS.DB_STORE_NAME), path, entry, function () {});
      if (transaction.commit) transaction.commit();
    });
  },
  Sync: function () {
    const storage = Module.muzzleStorage;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn("The game could not be saved to the browser's storage:", error);
      else storage.synced++;
      storage.busy = false;
      if (storage.again) {
        storage.again = false;
        storage.Sync();
      }
    });
  },
};
