/*
 * Tests sweeps, which play many numbered careers and print a JSON line per level, both through the
 * game's program and through the functions behind its options. SweepLines runs the program and
 * splits its output for the tests on sharding and tuning. ParseTuning and ShardRuns are also
 * called directly with tables of good and bad arguments, which covers many more inputs than
 * starting a process for each would.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"
#include "app/Sweep.h"
#include "app/Tuning.h"

namespace {

// The program's standard output, lines sorted, and its exit status; what it writes to stderr goes to ours.
std::pair<int, std::vector<std::string>> SweepLines(const std::string& args) {
    // Standard error is not redirected here, so warnings cannot be mistaken for result lines.
    const std::string command = std::string(MUZZLE_GAME_BINARY) + " --headless " + args;
    const auto [status, output] = RunProgram(command);
    std::vector<std::string> lines;
    std::istringstream in(output);
    // Lines stay in the order printed; a caller that compares separate runs has to sort them.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return {status, lines};
}

}  // namespace

TEST(Sweep, TwoShardsTogetherGiveExactlyTheWholeSweep) {
    const auto [status, whole] = SweepLines("--sweep 5 --levels 2 --jobs 2");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(whole.size(), 10u);
    // rfind from position 0 can only match at the very start, so this is a prefix test.
    EXPECT_EQ(whole.front().rfind("{\"run\":1,\"seed\":1,", 0), 0u) << whole.front();
    EXPECT_EQ(whole.back().rfind("{\"run\":5,\"seed\":5,", 0), 0u) << whole.back();
    // Wall time differs from run to run and would make the comparison of shards with the whole
    // impossible.
    EXPECT_EQ(whole.front().find("wall_ms"), std::string::npos) << "no wall-clock figure in a sweep line";

    const auto [first, one] = SweepLines("--sweep 5 --levels 2 --jobs 2 --shard 1/2");
    // One job here against two above: the number of jobs must not change the results either.
    const auto [second, two] = SweepLines("--sweep 5 --levels 2 --jobs 1 --shard 2/2");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(one.size(), 6u);  // careers 1, 3 and 5
    std::vector<std::string> together = one, sorted = whole;
    together.insert(together.end(), two.begin(), two.end());
    // The shards are joined one after the other, careers 1, 3, 5 and then 2, 4, so both sides are
    // sorted before they are compared.
    std::sort(together.begin(), together.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(together, sorted);
}

// The first upgrade costs nothing: every career buys it before its first run.
TEST(Sweep, ATuningValueReachesEveryCareer) {
    const auto [status, lines] = SweepLines(
        "--sweep 2 --levels 1 --jobs 2 --set UpgradeSettings.upgrades.0.startCost=0 "
        "--set UpgradeSettings.upgrades.0.costIncrement=0");
    ASSERT_EQ(status, 0);
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& text : lines) {
        const nlohmann::json line = nlohmann::json::parse(text);
        // The dotted name is a single key, not a path into nested objects, and the value is kept
        // as the text given on the command line.
        EXPECT_EQ(line["set"]["UpgradeSettings.upgrades.0.startCost"], "0") << text;
        EXPECT_GT(line["upgrades"]["Damage"].get<int>(), 0) << text;
    }
}

TEST(Sweep, TuningIsCheckedAgainstTheContent) {
    const struct {
        const char* setting;
        const char* error;  // "" when it is taken
        const char* pointer;
    } cases[] = {
        {"UpgradeSettings.upgrades.0.startCost=120", "", "/upgrades/0/startCost"},
        {"SettingsData.otherSettings.fadeTime=0.5", "", "/otherSettings/fadeTime"},
        {"SettingsData.debugs=true", "", "/debugs"},
        {"Nope.field=1", "no asset 'Nope' in the content", ""},
        {"UpgradeSettings.nope=1", "UpgradeSettings has no field 'nope' (its fields: upgrades", ""},
        {"UpgradeSettings.upgrades.9.startCost=1", "has no 'upgrades.9.startCost'", ""},
        {"UpgradeSettings.upgrades.0.startCost=cheap", "holds number, not string", ""},
        {"SettingsData.levelSystem=Scene", "levelSystem", ""},  // not a name of the enumeration
        {"Levels/Level 1.objects=1", "is a Template, not a settings asset", ""},
        {"UpgradeSettings=1", "expected ASSET.FIELD=VALUE", ""},
        {"UpgradeSettings.upgrades.0.startCost", "expected ASSET.FIELD=VALUE", ""},
    };
    for (const auto& c : cases) {
        TuningValue tuning;
        std::string error;
        const bool taken = ParseTuning(c.setting, MUZZLE_CONTENT_DIR, tuning, error);
        // An empty expected error means the setting must be accepted.
        EXPECT_EQ(taken, *c.error == 0) << c.setting << ": " << error;
        if (taken) {
            EXPECT_EQ(tuning.pointer, c.pointer) << c.setting;
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << c.setting << ": " << error;
        }
    }
    // Through the program, a bad setting gives exit status 2 and nothing on standard output, so no
    // career has reported a result.
    const auto [status, lines] = SweepLines("--sweep 1 --levels 1 --set UpgradeSettings.nope=1");
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(lines.empty());
}

// Careers are dealt out in turn: of five, shard 1/2 gets 1, 3, 5 and shard 2/2 gets 2, 4. A shard
// left without careers, such as 3/3 of two, is valid and empty.
TEST(Sweep, ShardsSplitTheCareers) {
    const struct {
        int runs;
        const char* shard;
        std::vector<int> careers;
    } cases[] = {
        {5, "", {1, 2, 3, 4, 5}}, {5, "1/2", {1, 3, 5}}, {5, "2/2", {2, 4}}, {2, "3/3", {}}, {4, "1/1", {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        std::vector<int> careers;
        std::string error;
        EXPECT_TRUE(ShardRuns(c.runs, c.shard, careers, error)) << c.shard;
        EXPECT_EQ(careers, c.careers) << c.shard;
    }
    // Shards count from 1 up to the total, so 0/2, 3/2 and 1/0 are refused, as are letters,
    // trailing characters and a missing slash.
    for (const char* bad : {"0/2", "3/2", "1/0", "a/b", "1/2x", "2"}) {
        std::vector<int> careers;
        std::string error;
        EXPECT_FALSE(ShardRuns(5, bad, careers, error)) << bad;
    }
}
