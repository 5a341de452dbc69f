// The lines the headless autoplay prints.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/LevelLoop.h"

namespace {

// Builds a finished level in which only the number and the three figures passed in vary. The
// constant times make the sums in the totals test easy to work out.
LevelResult Level(int n, float earned, float money, float best) {
    LevelResult r;
    r.level = n;
    r.templateName = "Level " + std::to_string(n);
    r.result = "block";
    r.distance = 12.5f;
    r.best = best;
    r.earned = earned;
    r.money = money;
    r.upgrades = {{"Damage", 2}, {"FireRate", 0}};
    // 90.5 is exact in binary, so it comes through float, text and double unchanged and can be
    // compared as a double.
    r.costs = {{"Damage", 180}, {"FireRate", 90.5f}};
    r.model = "Pistol";
    r.simSeconds = 30;
    r.wallMs = 15;
    return r;
}

TEST(LevelLines, AJsonLinePerLevelHoldsEveryFigureUnderItsKeyInOrder) {
    // A plain nlohmann::json object sorts its keys; ordered_json keeps them as printed, which the
    // order check below depends on.
    const nlohmann::ordered_json line = nlohmann::ordered_json::parse(DescribeLevel(Level(2, 40, 90, 12.5f), true));
    std::vector<std::string> keys;
    for (const auto& [key, value] : line.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "template", "result", "win", "distance", "best", "earned",
                                              "money", "upgrades", "costs", "model", "sim_s", "wall_ms"}));
    EXPECT_EQ(line["level"], 2);
    EXPECT_EQ(line["template"], "Level 2");
    EXPECT_EQ(line["result"], "block");
    EXPECT_EQ(line["upgrades"]["Damage"], 2);
    EXPECT_EQ(line["upgrades"]["FireRate"], 0);
    EXPECT_DOUBLE_EQ(line["costs"]["FireRate"].get<double>(), 90.5);
    EXPECT_EQ(line["model"], "Pistol");
    EXPECT_DOUBLE_EQ(line["sim_s"].get<double>(), 30);
}

// Earnings and times are summed: 40 + 60 = 100 earned, 30 + 30 = 60 simulated seconds. Money and
// best are the last level's, 70 and 12.5, not sums.
TEST(LevelLines, TheTotalsAddUpTheLevelsAndKeepTheLastRecord) {
    const std::vector<LevelResult> levels = {Level(1, 40, 40, 10), Level(2, 60, 70, 12.5f)};
    const auto total = nlohmann::json::parse(DescribeTotals(levels, true));
    EXPECT_EQ(total["total"], true);
    EXPECT_EQ(total["levels"], 2);
    EXPECT_DOUBLE_EQ(total["earned"].get<double>(), 100);
    EXPECT_DOUBLE_EQ(total["money"].get<double>(), 70);
    EXPECT_DOUBLE_EQ(total["best"].get<double>(), 12.5);
    EXPECT_DOUBLE_EQ(total["sim_s"].get<double>(), 60);
    EXPECT_DOUBLE_EQ(total["wall_ms"].get<double>(), 30);
    // 60 simulated seconds over 30 ms of wall time: 60 / 0.03 = 2000.
    EXPECT_DOUBLE_EQ(total["speed_up"].get<double>(), 2000);

    // The same level as plain text, where distances and seconds have two decimals and wall
    // milliseconds one.
    const std::string text = DescribeLevel(levels[1], false);
    for (const char* part : {"level 2", "template Level 2", "result block", "distance 12.50", "best 12.50", "earned 60",
                             "money 70", "Damage:2,FireRate:0", "model Pistol", "sim 30.00 s", "wall 15.0 ms"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " not in: " << text;
}

}  // namespace
