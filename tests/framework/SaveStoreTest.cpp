/*
 * Exercises the save store against real files: what loads back, what happens to damaged,
 * unreadable or out-of-bounds records, and what is left on disk after failed, concurrent or killed
 * saves. Records come from a generator seeded by level, so a test can read a record back, take its
 * level and rebuild the exact content to expect. Read() serves where the status matters, Load()
 * where the fallback to a default record and the move of a bad file matter. Where permissions or a
 * kill are involved, the store runs in a callback or a forked child that reports through its exit
 * status and, if log text is needed, a file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>

#include "RecordSamples.h"
#include "framework/DataFolderLock.h"
#include "framework/Defines.h"
#include "framework/SaveDataCodec.h"
#include "framework/SaveStore.h"
#include "platform/core/Log.h"

using namespace BaseAssets;
using namespace record_samples;
namespace fs = std::filesystem;

namespace {

// The generator is seeded with the level, so equal levels give equal records; the concurrent and
// kill tests depend on this to recompute what they should find. Level 12, for instance, adds
// "upgrade 0" to "upgrade 11" with values 12 to 23, while level 40 adds none.
SaveData Sample(int32_t level) {
    std::mt19937 rng(static_cast<uint32_t>(level));
    SaveData record = RandomRecord(rng, false);
    // Replaces the random level, so that the level found in a file names the sample it came from.
    record.level = level;
    // Sizes vary from record to record, so a file cut short or mixed from two saves cannot pass for either.
    for (int k = 0; k < level % 40; ++k) record.upgradeData.Set("upgrade " + std::to_string(k), level + k);
    ClampToBounds(record);  // what a load gives back
    return record;
}

using Status = SaveStore::ReadResult::Status;

// Flattens the captured lines into one text that can be written to a file; the severity is
// dropped.
std::string Joined(const engine::LogCapture& log) {
    std::string text;
    for (const auto& [level, line] : log.Lines()) text += line + "\n";
    return text;
}

}  // namespace

// Both Read() and Load() run before the folder is checked, so neither may create a file as a side
// effect.
TEST(SaveStore, NoFileGivesADefaultRecordAndWritesNothing) {
    TempFolder folder;
    SaveStore store(folder.Path());
    EXPECT_EQ(store.Read().status, Status::Missing);
    const SaveData record = store.Load();
    EXPECT_TRUE(SameContent(record, SaveData()));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(SaveStore, SavedRecordLoadsBackAndTheFileIsTheEncodedRecord) {
    TempFolder folder;
    // Neither subfolder exists yet, so Save() has to create the whole path.
    SaveStore store(folder.Path() / "new" / "folder");
    const SaveData record = Sample(12);
    ASSERT_TRUE(store.Save(record));
    EXPECT_TRUE(SameContent(store.Load(), record));
    EXPECT_EQ(ReadBytes(store.FilePath()), EncodeSaveData(record));
    // Exactly one entry means that no temporary file stayed beside the record.
    EXPECT_EQ(std::distance(fs::directory_iterator(store.Directory()), fs::directory_iterator()), 1);
}

// Two damaged files are loaded in turn and must end up under numbers 1 and 2, so the second does
// not overwrite what was kept of the first.
TEST(SaveStore, EveryDamagedFileIsKeptUnderItsOwnName) {
    TempFolder folder;
    SaveStore store(folder.Path());
    std::vector<uint8_t> damaged = ReadBytes(Fixture("populated.data"));
    // Half of a real record is a file cut short; the three bytes below stand for content that was
    // not a record to begin with.
    damaged.resize(damaged.size() / 2);
    const std::vector<uint8_t> notARecord = {1, 2, 3};
    WriteBytes(store.FilePath(), damaged);

    engine::LogCapture log;
    EXPECT_TRUE(SameContent(store.Load(), SaveData()));
    EXPECT_TRUE(log.Contains(store.BadFilePath(1).string()));
    // The file is moved, not copied. That frees the save path, which is why the Save() that
    // follows succeeds, unlike in the tests where the file has to stay.
    EXPECT_FALSE(fs::exists(store.FilePath()));
    ASSERT_TRUE(store.Save(Sample(4)));
    EXPECT_EQ(store.Read().status, Status::Loaded);

    WriteBytes(store.FilePath(), notARecord);
    EXPECT_TRUE(SameContent(store.Load(), SaveData()));
    EXPECT_TRUE(log.Contains(store.BadFilePath(2).string()));
    // Compared after the second load, so a reused name would show up here.
    EXPECT_EQ(ReadBytes(store.BadFilePath(1)), damaged);
    EXPECT_EQ(ReadBytes(store.BadFilePath(2)), notARecord);
}

// A file that could not be read may hold a good record: it stays, and this process saves nothing over it.
TEST(SaveStore, WhatIsNotARegularFileIsRefusedAtOnceAndNeverSavedOver) {
    // The make callback puts something other than a regular file at the save path; the name is
    // shown in failures and also selects the file type expected at the end.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        SaveStore store(folder.Path());
        c.make(store.FilePath());
        // Opening a pipe for reading normally blocks until a writer appears, so a store that did
        // so would hang here instead of reporting Unavailable.
        EXPECT_EQ(store.Read().status, Status::Unavailable);
        engine::LogCapture log;
        EXPECT_TRUE(SameContent(store.Load(), SaveData()));
        EXPECT_TRUE(log.Contains("cannot be read"));
        EXPECT_TRUE(log.Contains("not saved over"));
        EXPECT_FALSE(store.Save(Sample(5)));
        // The pipe or folder must still be there with its type unchanged, and below, no numbered
        // bad copy may exist: unreadable is handled differently from damaged.
        EXPECT_EQ(fs::status(store.FilePath()).type(),
                  std::string(c.what) == "pipe" ? fs::file_type::fifo : fs::file_type::directory);
        EXPECT_FALSE(fs::exists(store.BadFilePath(1)));
    }
}

TEST(SaveStore, AFileThatCannotBeReadOrSetAsideStaysAndIsNotSavedOver) {
    // The two modes are applied to the save file and its folder, and the last field is the text
    // that the log must contain.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        fs::perms file, folder;
        const char* says;
    };
    // A valid record: the first case must fail because of its permissions, not its content.
    const std::vector<uint8_t> good = EncodeSaveData(Sample(7));
    const Case cases[] = {
        {"no permission to read", good, fs::perms::none, fs::perms::all, "cannot be read"},
        // A folder with the sticky bit: nobody may rename root's file in it, but may make files of its own.
        {"damaged and cannot be moved",
         {4, 5, 6},
         fs::perms::owner_read | fs::perms::others_read,
         fs::perms::all | fs::perms::sticky_bit,
         "cannot be moved aside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        SaveStore store(folder.Path());
        WriteBytes(store.FilePath(), c.bytes);
        // Permissions change after the bytes are written, since an ordinary owner could not open a
        // file without any permissions to fill it.
        fs::permissions(store.FilePath(), c.file);
        fs::permissions(folder.Path(), c.folder);
        // The log can be created inside the folder because both cases leave it writable by
        // everyone.
        const fs::path logFile = folder.Path() / "log.txt";
        // Root bypasses permission checks, so the store has to run without privileges for these
        // cases to mean anything. The callback returns 0 if Load() fell back to the default record
        // and Save() then refused; the log text comes back through the file.
        const int status = RunUnprivileged([&] {
            engine::LogCapture log;
            const bool fresh = SameContent(store.Load(), SaveData());
            const bool saved = store.Save(Sample(8));
            std::ofstream(logFile) << Joined(log);
            return fresh && !saved ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
        EXPECT_NE(ReadText(logFile).find(c.says), std::string::npos) << ReadText(logFile);
        // The first case took away read permission, which the comparison below needs.
        fs::permissions(store.FilePath(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadBytes(store.FilePath()), c.bytes);
    }
}

// Extra bytes do not count as damage: the record in front of them loads and the file keeps its
// name instead of being set aside.
TEST(SaveStore, BytesAfterTheRecordAreIgnoredWithAWarning) {
    TempFolder folder;
    SaveStore store(folder.Path());
    std::vector<uint8_t> bytes = EncodeSaveData(Sample(9));
    bytes.push_back(0);
    WriteBytes(store.FilePath(), bytes);
    engine::LogCapture log;
    EXPECT_TRUE(SameContent(store.Load(), Sample(9)));
    EXPECT_TRUE(log.Contains("1 bytes after the record"));
    EXPECT_TRUE(fs::exists(store.FilePath()));
}

// Save() takes these values as they are and the bounds are applied on loading. The level and the
// upgrades cover too high, too low and in range: 2147483647 becomes the maximum, -4 becomes 0 and
// 12 stays.
TEST(SaveStore, ValuesOutOfBoundsLoadClampedWithAWarning) {
    TempFolder folder;
    SaveStore store(folder.Path());
    SaveData record;
    record.level = std::numeric_limits<int32_t>::max();
    record.upgradeData.Set("Damage", std::numeric_limits<int32_t>::max());
    record.upgradeData.Set("Income", -4);
    record.upgradeData.Set("FireRate", 12);
    // Pairs of the stored amount and the amount expected after loading: NaN and negatives become
    // 0, infinity becomes the largest finite float, and 25.5 is left alone.
    const std::pair<float, float> amounts[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {-3.0f, 0.0f},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()},
        {25.5f, 25.5f}};
    for (size_t k = 0; k < std::size(amounts); ++k) {
        auto data = std::make_shared<Value::Data>();
        data->current = amounts[k].first;
        // The position in the table doubles as the value type, so the NaN in the first row is the
        // one logged as gameValues.0.current.
        record.gameValues.Set(static_cast<Value::Type>(k), data);
    }
    ASSERT_TRUE(store.Save(record));
    engine::LogCapture log;
    const SaveData loaded = store.Load();
    EXPECT_EQ(loaded.level, kMaxLevelsPassed);
    EXPECT_EQ(*loaded.upgradeData.Find("Damage"), kMaxUpgradeLevel);
    EXPECT_EQ(*loaded.upgradeData.Find("Income"), 0);
    EXPECT_EQ(*loaded.upgradeData.Find("FireRate"), 12);
    for (size_t k = 0; k < std::size(amounts); ++k)
        EXPECT_EQ((*loaded.gameValues.Find(static_cast<Value::Type>(k)))->current, amounts[k].second) << k;
    // The warning gives the path of the field, the old value and the new one, so a changed record
    // can be traced from the log.
    EXPECT_TRUE(log.Contains("upgradeData.Damage: 2147483647 is now 10000"));
    EXPECT_TRUE(log.Contains("gameValues.0.current: nan is now 0"));
}

// The writer keeps to the reader's limits, so the game never writes a record that it would set aside.
TEST(SaveStore, SaveRefusesARecordTheReaderWouldNotTake) {
    SaveData tooMany;
    // The loop includes its upper bound, so the record holds one entry more than the limit.
    for (size_t k = 0; k <= SaveDataLimits::kMaxEntries; ++k) tooMany.upgradeData.Set(std::to_string(k), 1);
    SaveData longName;
    longName.upgradeData.Set(std::string(70000, 'x'), 1);
    TempFolder folder;
    SaveStore store(folder.Path());
    // A good record goes in first, so that the load at the end can show that the refused saves
    // left it alone.
    ASSERT_TRUE(store.Save(Sample(2)));
    for (const SaveData* record : {&tooMany, &longName}) {
        std::string error;
        EXPECT_FALSE(store.Save(*record, error));
        EXPECT_NE(error.find("would not read back"), std::string::npos) << error;
    }
    EXPECT_TRUE(SameContent(store.Load(), Sample(2)));
}

// Without write permission on the folder the save cannot begin, and the record already there has
// to survive. The store runs unprivileged because root could write regardless.
TEST(SaveStore, FailedSaveKeepsThePreviousRecord) {
    TempFolder folder;
    SaveStore store(folder.Path());
    ASSERT_TRUE(store.Save(Sample(1)));
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec);  // no temporary file can be made
    // The log sits beside the folder, not in it, as the callback cannot create files there. It is
    // therefore removed by hand below.
    const fs::path logFile = folder.Path().parent_path() / (folder.Path().filename().string() + ".log");
    const int status = RunUnprivileged([&] {
        engine::LogCapture log;
        const bool saved = store.Save(Sample(2));
        std::ofstream(logFile) << Joined(log);
        // Success is inverted here: 0 means that the save failed as expected.
        return saved ? 1 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_NE(ReadText(logFile).find("not saved"), std::string::npos);
    fs::remove(logFile);
    // Gives the owner write permission again, which removing entries from a folder requires.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_TRUE(SameContent(store.Load(), Sample(1)));
}

TEST(SaveStore, TemporaryFilesNeverFollowLinksAndAreLeftNowhere) {
    TempFolder folder;
    SaveStore store(folder.Path());
    const fs::path elsewhere = folder.Path() / "elsewhere";
    WriteBytes(elsewhere, {7});
    // The link occupies an obvious temporary name. A writer that opened this name and followed the
    // link would overwrite the other file's single byte, 7.
    fs::create_symlink(elsewhere, store.FilePath().string() + ".tmp");
    ASSERT_TRUE(store.Save(Sample(3)));
    EXPECT_EQ(ReadBytes(elsewhere), (std::vector<uint8_t>{7}));
    EXPECT_TRUE(SameContent(store.Load(), Sample(3)));
    // The three entries are the record, the other file and the link itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 3);
}

// Two writers on one folder each write a temporary file of their own: every save succeeds and the record is
// always one of theirs, whole.
TEST(SaveStore, ConcurrentWritersNeverShareATemporaryFile) {
    TempFolder folder;
    SaveStore store(folder.Path());
    std::vector<pid_t> children;
    // The four writers use separate level ranges, 0 to 39, 100 to 139, 200 to 239 and 300 to 339,
    // so the level that is read back tells which save it came from.
    for (int writer = 0; writer < 4; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = 0; k < 40; ++k)
                if (!store.Save(Sample(writer * 100 + k))) _exit(1);
            // _exit() ends the child on the spot. Returning from the test body would run
            // TempFolder's destructor and the remaining tests in the child too.
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const SaveStore::ReadResult read = store.Read();
    ASSERT_EQ(read.status, Status::Loaded) << read.problem;
    // Whichever writer came last, the content must match the sample for its level in full; parts
    // of two saves would differ.
    EXPECT_TRUE(SameContent(read.record, Sample(read.record.level)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// The lock must refuse a second holder both within this process and in a forked child, so a lock
// that merely tells processes apart would not pass.
TEST(DataFolderLock, OneHolderAtATimeReleasedOnDestruction) {
    TempFolder folder;
    {
        DataFolderLock first(folder.Path());
        EXPECT_EQ(first.state(), DataFolderLock::State::Held);
        DataFolderLock second(folder.Path());
        EXPECT_EQ(second.state(), DataFolderLock::State::Busy);
        EXPECT_NE(second.problem().find("already running"), std::string::npos);
        const pid_t child = fork();
        // The child turns the expected Busy into exit status 0 and leaves through _exit(), so the
        // parent's lock objects are not destroyed in it.
        if (child == 0) _exit(DataFolderLock(folder.Path()).state() == DataFolderLock::State::Busy ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Both earlier objects went out of scope with the block above, so the folder can be locked
    // again.
    EXPECT_EQ(DataFolderLock(folder.Path()).state(), DataFolderLock::State::Held);
}

TEST(SaveStore, DeleteRemovesTheFile) {
    TempFolder folder;
    SaveStore store(folder.Path());
    ASSERT_TRUE(store.Save(Sample(3)));
    EXPECT_TRUE(store.Delete());
    EXPECT_EQ(store.Read().status, Status::Missing);
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(store.Delete());
}

TEST(SaveStore, DefinesPutsTheRecordInTheChosenDataFolder) {
    TempFolder folder;
    // This setting outlives the test object, so it is replaced at the end. The checks between are
    // EXPECT, which carry on after a failure and so still reach that line.
    Defines::SetDataDirectory(folder.Path());
    EXPECT_EQ(Defines::savePath(), (folder.Path() / "save.data").string());
    EXPECT_EQ(SaveStore().FilePath(), folder.Path() / "save.data");
    Defines::SetDataDirectory({});
}

// A process killed at any moment while saving leaves either the record before that save or the one it was
// writing, never a mix or a cut.
TEST(SaveStore, KillingTheSavingProcessNeverLosesTheRecord) {
    TempFolder folder;
    SaveStore store(folder.Path());
    // A record must exist before the first kill, or a round in which no save finished would read
    // as Missing.
    ASSERT_TRUE(store.Save(Sample(0)));
    std::mt19937 rng(99);
    int32_t last = 0;
    int changed = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Levels rise from the last one seen, so a lower level on disk would mean that a
            // finished save was lost. The loop has no end of its own: the child stops by the kill,
            // or with status 3 if a save fails.
            for (int32_t level = last + 1;; ++level)
                if (!store.Save(Sample(level))) _exit(3);
        }
        // Waits 2000 to 7999 microseconds, so that the kills land at different points of a save;
        // the fixed seed repeats the same delays on each run.
        usleep(static_cast<useconds_t>(2000 + rng() % 6000));  // long enough for a save even under sanitizers
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that exited by itself had a failing save, so the round would say nothing about
        // being killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own in round " << round;

        const SaveStore::ReadResult read = store.Read();
        ASSERT_EQ(read.status, Status::Loaded) << "round " << round << ": " << read.problem;
        ASSERT_GE(read.record.level, last) << "round " << round;
        ASSERT_TRUE(SameContent(read.record, Sample(read.record.level))) << "round " << round;
        // Adds 1 when the round left a newer record than the one before.
        changed += read.record.level != last;
        last = read.record.level;
    }
    // Guards against an empty pass: if the children were killed before saving anything, the checks
    // above would hold without testing a single replacement.
    EXPECT_GT(changed, 20);  // most rounds saved at least once before the kill
}
