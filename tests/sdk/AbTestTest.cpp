/*
 * Draws A/B answers from an emptied data folder under a fixed seed, and checks that a seed repeats
 * its answers and that sixteen seeds give both yes and no for each sample.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "platform/sdk/AbTest.h"
#include "platform/sdk/DataDirectory.h"

using namespace engine;

namespace {
// The answers a fresh data folder gets for two samples, with fresh draws following `seed`.
std::map<std::string, bool> FreshAnswers(uint32_t seed) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("muzzle-abtest-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    DataDirectory::Set(dir.string());
    AbTest::Reset();
    AbTest::SeedFreshDraws(seed);
    // A braced list is evaluated left to right, so "Limit" is asked before "Gun" on each call.
    // Seeded draws depend on that order, and the Reset and seeding above must come before both.
    std::map<std::string, bool> answers{{"Limit", AbTest::IsPlayerSample("Limit")},
                                        {"Gun", AbTest::IsPlayerSample("Gun")}};
    AbTest::Reset();
    DataDirectory::Set("");
    std::filesystem::remove_all(dir);
    return answers;
}
}  // namespace

TEST(AbTest, ASeededFreshFolderDrawsTheSameAnswersEveryTimeAndSeedsReachBothSides) {
    std::map<std::string, int> yes;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        const std::map<std::string, bool> answers = FreshAnswers(seed);
        EXPECT_EQ(FreshAnswers(seed), answers) << "seed " << seed;
        for (const auto& [sample, answer] : answers) yes[sample] += answer ? 1 : 0;
    }
    for (const auto& [sample, count] : yes) {
        EXPECT_GT(count, 0) << sample;
        EXPECT_LT(count, 16) << sample;
    }
}
