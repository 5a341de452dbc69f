/*
 * Checks how the content validator and the game's program cope with missing files, oversized
 * values and a data folder that is already in use. The fixture gives a test its own folder with an
 * empty data directory and a private copy of the shipped content. A test damages that copy or the
 * data directory on disk, then either calls ValidateContent in this process or starts the program
 * through Run. Outcomes are judged by exit status and by fragments of the messages, so rewording a
 * message or reordering objects in the level file can fail a test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "ProgramRun.h"
#include "app/ContentCheck.h"
#include "framework/DataFolderLock.h"
#include "framework/SaveStore.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

const char* kLevel = "scenes/Level.json";
const std::regex kCount("\"levelCount\": [0-9]+");  // the shipped level count, whatever it is
const char* kUpgrades = "Resources/UpgradeSettings.json";

// A copy of the shipped content to spoil, removed afterwards.
class SpoiledContent : public ::testing::Test {
public:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("muzzle-app-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left this folder behind, and fs::copy throws on files
        // that already exist unless told to overwrite them.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        fs::copy(MUZZLE_CONTENT_DIR, dir_ / "content", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Content() const { return dir_ / "content"; }
    // A file that cannot be opened reads as an empty string, so in both Replace overloads it shows
    // up as text that was not found.
    std::string Read(const std::string& rel) const {
        std::ifstream in(Content() / rel);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // program is started to read it.
    void Write(const std::string& rel, const std::string& text) const { std::ofstream(Content() / rel) << text; }
    // Changes the first occurrence only. Text that is absent fails the test instead of leaving the
    // content unspoiled unnoticed.
    void Replace(const std::string& rel, const std::string& from, const std::string& to) const {
        std::string text = Read(rel);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << rel << ": " << from;
        Write(rel, text.replace(at, from.size(), to));
    }
    void Replace(const std::string& rel, const std::regex& from, const std::string& to) const {
        const std::string text = Read(rel);
        ASSERT_TRUE(std::regex_search(text, from)) << rel;
        // The replacement is a regex format string, in which a dollar sign would be special; the
        // numbers passed here contain none.
        Write(rel, std::regex_replace(text, from, to, std::regex_constants::format_first_only));
    }

    // Runs the game's program; its exit status and what it printed.
    std::pair<int, std::string> Run(const std::string& args) const {
        // The shell splits args into words, so one string can carry several options. Standard
        // error is joined to standard output because RunProgram reads only the latter.
        const std::string command = std::string(MUZZLE_GAME_BINARY) + " --data-dir " + (dir_ / "data").string() +
                                    " --content-dir " + Content().string() + " " + args + " 2>&1";
        return RunProgram(command);
    }

    fs::path dir_;
};

}  // namespace

// The baseline for the spoiled cases below: the untouched copy gives 0, so a 1 there comes from
// the damage.
TEST_F(SpoiledContent, ShippedContentHasNoProblems) {
    engine::LogCapture log;
    EXPECT_EQ(ValidateContent(Content().string()), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Assets the game finds by a name made at run time, or as the one asset of a type, are checked too.
TEST_F(SpoiledContent, ValidatorReportsWhatTheGameWouldNotFind) {
    struct Case {
        const char* what;
        std::function<void(const SpoiledContent&)> spoil;
        std::string reported;
    };
    const fs::path levels = "Resources/Levels/Level 2.json";
    const Case cases[] = {
        {"missing level", [&](const SpoiledContent& c) { fs::remove(c.Content() / levels); },
         "but there is no Resources/Levels/Level 2.json"},
        {"missing upgrades", [](const SpoiledContent& c) { fs::remove(c.Content() / kUpgrades); },
         "Resource 'UpgradeSettings' not found"},
        {"missing single asset", [](const SpoiledContent& c) { fs::remove(c.Content() / "Resources/QVConfig.json"); },
         "No QVConfig asset"},
        {"level count out of bounds", [](const SpoiledContent& c) { c.Replace(kLevel, kCount, "\"levelCount\": 2e9"); },
         "levelCount: 2000000000 is more than 10000"},
        {"save name too long",
         [](const SpoiledContent& c) {
             // 70000 characters is past the 65536 bytes named in the expected message.
             c.Replace(kUpgrades, "\"saveName\": \"Damage\"", "\"saveName\": \"" + std::string(70000, 'x') + "\"");
         },
         "/upgrades/0/saveName: longer than the 65536 bytes the record holds"},
        {"number too large", [](const SpoiledContent& c) { c.Replace(kLevel, kCount, "\"levelCount\": 1e309"); },
         "number out of the range of a double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts again from a fresh copy, so damage from the previous case cannot add to this one.
        // The last SetUp leaves a folder for the fixture's own TearDown to remove.
        TearDown();
        SetUp();
        c.spoil(*this);
        // Made anew for each case, after the damage is done, so that a message from an earlier
        // case cannot satisfy this one.
        engine::LogCapture log;
        EXPECT_EQ(ValidateContent(Content().string()), 1);
        EXPECT_TRUE(log.Contains(c.reported));
    }
}

TEST_F(SpoiledContent, ASecondProgramOnTheDataFolderIsRefused) {
    const fs::path json = dir_ / "record.json";
    // The export has to come before the lock is taken below, as it uses the same data folder and
    // must succeed to provide the file to import.
    auto [status, output] = Run("--export-save " + json.string());
    ASSERT_EQ(status, 0) << output;
    {
        // This process plays the part of the running game. The lock lasts until the end of the
        // block, and both programs started inside it must be turned away.
        BaseAssets::DataFolderLock game(dir_ / "data");
        ASSERT_EQ(game.state(), BaseAssets::DataFolderLock::State::Held);
        std::tie(status, output) = Run("--import-save " + json.string());
        EXPECT_EQ(status, 1);
        EXPECT_NE(output.find("already running with the data folder"), std::string::npos) << output;
        std::tie(status, output) = Run("--headless --frames 1");
        EXPECT_EQ(status, 1);
        EXPECT_NE(output.find("already running"), std::string::npos) << output;
    }
    // The same import as before now succeeds, which shows that the lock caused the refusal and not
    // the file.
    std::tie(status, output) = Run("--import-save " + json.string());
    EXPECT_EQ(status, 0) << output;
}

// Numbers too large for a double once aborted the program wherever JSON was read.
TEST_F(SpoiledContent, NumbersTooLargeForADoubleAreRefusedWithoutACrash) {
    const fs::path json = dir_ / "record.json";
    std::ofstream(json) << R"({"level": 1e309})";
    auto [status, output] = Run("--import-save " + json.string());
    EXPECT_EQ(status, 1);
    EXPECT_NE(output.find("record.json: level: number out of the range of a double"), std::string::npos) << output;

    // A double ends near 1.8e308, so both values overflow, one of them below zero. Unlike the
    // refused import, bad files in the data folder are reported and the game still runs to exit
    // status 0.
    std::ofstream(dir_ / "data" / "abtest.json") << R"({"Limit": 1e999})";
    std::ofstream(dir_ / "data" / "consent.json") << R"({"granted": -1e999})";
    std::tie(status, output) = Run("--headless --frames 200");
    EXPECT_EQ(status, 0) << output;
    for (const char* said : {"abtest.json: /Limit: number out of the range", "consent.json: /granted: number out of"})
        EXPECT_NE(output.find(said), std::string::npos) << said << " in:\n" << output;

    Replace(kLevel, kCount, "\"levelCount\": 1e400");
    std::tie(status, output) = Run("--headless --frames 200");
    EXPECT_EQ(status, 0) << output;
    // The indices are positions in the shipped level file; adding or moving objects or components
    // ahead of this one changes the expected path.
    EXPECT_NE(output.find("Level.json: /objects/2/components/1/levelCount: number out of the range of a double"),
              std::string::npos)
        << output;
}

// Prices are summed level by level and the level list is made one by one: both stay within their bounds.
TEST_F(SpoiledContent, HugeLevelsInTheRecordOrTheContentAreBroughtWithinBounds) {
    BaseAssets::SaveData record;
    record.upgradeData.Set("Damage", std::numeric_limits<int32_t>::max());
    ASSERT_TRUE(BaseAssets::SaveStore(dir_ / "data").Save(record));
    // 2000000000 still fits a 32-bit integer, whose maximum is 2147483647, so it is the limit of
    // 10000 that has to catch it and not the number parsing.
    Replace(kLevel, kCount, "\"levelCount\": 2000000000");
    const auto [status, output] = Run("--headless --frames 200");
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("upgradeData.Damage: 2147483647 is now 10000"), std::string::npos) << output;
    EXPECT_NE(output.find("levelCount 2000000000 is more than 10000; using 10000"), std::string::npos) << output;
}
