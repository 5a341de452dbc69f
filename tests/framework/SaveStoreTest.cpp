#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/Defines.h"
#include "framework/SaveDataCodec.h"
#include "framework/SaveStore.h"
#include "platform/core/Log.h"
#include "RecordSamples.h"

using namespace BaseAssets;
using namespace record_samples;
namespace fs = std::filesystem;

namespace {

SaveData Sample(int32_t level) {
    std::mt19937 rng(static_cast<uint32_t>(level));
    SaveData record = RandomRecord(rng, false);
    record.level = level;
    // Sizes vary from record to record, so a file cut short or mixed from two saves cannot pass for either.
    for (int k = 0; k < level % 40; ++k) record.upgradeData.Set("upgrade " + std::to_string(k), level + k);
    return record;
}

using Status = SaveStore::ReadResult::Status;

}  // namespace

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
    SaveStore store(folder.Path() / "new" / "folder");
    const SaveData record = Sample(12);
    ASSERT_TRUE(store.Save(record));
    EXPECT_TRUE(SameContent(store.Load(), record));
    EXPECT_EQ(ReadBytes(store.FilePath()), EncodeSaveData(record));
    EXPECT_EQ(std::distance(fs::directory_iterator(store.Directory()), fs::directory_iterator()), 1);
}

TEST(SaveStore, UnreadableFileGivesADefaultRecordAndIsKeptAsBad) {
    TempFolder folder;
    SaveStore store(folder.Path());
    std::vector<uint8_t> damaged = ReadBytes(Fixture("populated.data"));
    damaged.resize(damaged.size() / 2);
    WriteBytes(store.BadFilePath(), {1, 2, 3});  // an older damaged file gives way to the newer one
    WriteBytes(store.FilePath(), damaged);

    engine::LogCapture log;
    const SaveData record = store.Load();
    EXPECT_TRUE(SameContent(record, SaveData()));
    EXPECT_TRUE(log.Contains("save.data.bad"));
    EXPECT_FALSE(fs::exists(store.FilePath()));
    EXPECT_EQ(ReadBytes(store.BadFilePath()), damaged);

    ASSERT_TRUE(store.Save(record));
    EXPECT_EQ(store.Read().status, Status::Loaded);
    EXPECT_EQ(ReadBytes(store.BadFilePath()), damaged);
}

TEST(SaveStore, FailedSaveKeepsThePreviousRecord) {
    TempFolder folder;
    SaveStore store(folder.Path());
    ASSERT_TRUE(store.Save(Sample(1)));
    fs::create_directory(store.FilePath().string() + ".tmp");  // the temporary file cannot be made
    engine::LogCapture log;
    EXPECT_FALSE(store.Save(Sample(2)));
    EXPECT_TRUE(log.Contains("not saved"));
    EXPECT_TRUE(SameContent(store.Load(), Sample(1)));
}

TEST(SaveStore, DeleteRemovesTheFile) {
    TempFolder folder;
    SaveStore store(folder.Path());
    ASSERT_TRUE(store.Save(Sample(3)));
    EXPECT_TRUE(store.Delete());
    EXPECT_EQ(store.Read().status, Status::Missing);
    EXPECT_TRUE(store.Delete());
}

TEST(SaveStore, DefinesPutsTheRecordInTheChosenDataFolder) {
    TempFolder folder;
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
    ASSERT_TRUE(store.Save(Sample(0)));
    std::mt19937 rng(99);
    int32_t last = 0;
    int changed = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int32_t level = last + 1;; ++level)
                if (!store.Save(Sample(level))) _exit(3);
        }
        usleep(static_cast<useconds_t>(2000 + rng() % 6000));  // long enough for a save even under sanitizers
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own in round " << round;

        const SaveStore::ReadResult read = store.Read();
        ASSERT_EQ(read.status, Status::Loaded) << "round " << round << ": " << read.problem;
        ASSERT_GE(read.record.level, last) << "round " << round;
        ASSERT_TRUE(SameContent(read.record, Sample(read.record.level))) << "round " << round;
        changed += read.record.level != last;
        last = read.record.level;
    }
    EXPECT_GT(changed, 20);  // most rounds saved at least once before the kill
}
