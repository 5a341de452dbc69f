// The lane the autopilot steers to, from what it has seen on the road.
#include <gtest/gtest.h>

#include "app/LaneChoice.h"

namespace {

RunnerView Runner(float x) { return {.x = x, .z = 0, .speed = 9, .minX = -2.9f, .maxX = 2.9f}; }

Sighting GateAt(float x, float z, float worth) { return {x, z, 1.5f, worth}; }
Sighting HazardAt(float x, float z, float worth = -40) { return {x, z, 1.4f, worth}; }

struct Case {
    const char* what;
    float runnerX;
    std::vector<Sighting> ahead;
    float lo, hi;  // the chosen x lies within
};

class LaneChoice : public testing::TestWithParam<Case> {};

TEST_P(LaneChoice, SteersWhereThePlayerWouldGo) {
    const Case& c = GetParam();
    const float x = ChooseLane(Runner(c.runnerX), c.ahead, c.runnerX);
    EXPECT_GE(x, c.lo) << c.what;
    EXPECT_LE(x, c.hi) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Road, LaneChoice,
    testing::Values(
        Case{"the better gate of a pair", 0, {GateAt(-1.75f, 20, 8), GateAt(1.75f, 20, -12)}, -3.25f, -0.25f},
        Case{"the better gate when both are good", 0, {GateAt(-1.75f, 20, 4), GateAt(1.75f, 20, 12)}, 0.25f, 3.25f},
        Case{"off a hazard in its lane, to the nearer side", 0, {HazardAt(0.3f, 12)}, -2.9f, -1.1f},
        Case{"to a coin beside it", 0, {{1.5f, 8, 0.7f, 3}}, 0.8f, 2.2f},
        Case{"a coin just past the side limit is reached from inside it", 0, {{3.3f, 8, 0.7f, 3}}, 2.6f, 2.9f},
        Case{"a coin out of reach is left", 0, {{4, 8, 0.7f, 3}}, 0, 0},
        // Changing lanes now would run through the spikes just ahead: the gate behind them is not worth it.
        Case{"not across a close hazard", -2, {HazardAt(0, 2), GateAt(2, 3, 8)}, -2.9f, -1.5f},
        // A bad gate ahead and a far good one: it skips the bad one and lines up for the good one.
        Case{"round a bad gate to a good one", 0, {GateAt(0, 10, -12), GateAt(1.75f, 30, 8)}, 1.5f, 2.9f},
        // The runner is past the block's middle but still beside it: the coin behind must wait.
        Case{"not into a hazard it is still alongside",
             -2.3f,
             {{0.2f, -0.4f, 2.3f, -40}, {0.25f, 5, 0.7f, 3}},
             -2.9f,
             -2.1f},
        Case{"nothing ahead: it stays", 1.2f, {}, 1.2f, 1.2f}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(LaneChoiceMemory, KeepsItsLaneAgainstAMarginallyBetterOne) {
    // Two coins, one a little nearer: a runner already lined up with the farther one stays with it.
    const std::vector<Sighting> ahead = {{-1.5f, 10, 0.7f, 3}, {1.5f, 10.5f, 0.7f, 3}};
    EXPECT_FLOAT_EQ(ChooseLane(Runner(1.5f), ahead, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(ChooseLane(Runner(-1.5f), ahead, -1.5f), -1.5f);
}

}  // namespace
