#include <gtest/gtest.h>

#include "platform/core/FramePacer.h"

using namespace engine;
using namespace std::chrono_literals;

TEST(FramePacer, HoldsFramesToTheRateWithoutMakingUpForAStall) {
    FramePacer::Clock::time_point now{};
    std::vector<double> sleeps;  // milliseconds slept before each frame
    FramePacer pacer(
        50, [&] { return now; },
        [&](FramePacer::Clock::time_point until) {
            sleeps.push_back(std::chrono::duration<double, std::milli>(until - now).count());
            now = until;
        });
    auto frame = [&](std::chrono::milliseconds work) {
        now += work;
        pacer.Wait();
    };
    frame(5ms);    // a quick frame waits out its 20 ms
    frame(20ms);   // a frame that took the whole interval does not wait
    frame(100ms);  // a stall...
    frame(5ms);    // ...is followed by one ordinary wait, not a burst of short frames
    ASSERT_EQ(sleeps.size(), 2u);
    EXPECT_NEAR(sleeps[0], 15, 1e-6);
    EXPECT_NEAR(sleeps[1], 15, 1e-6);
    pacer.SetRate(0);  // no limit asked for
    frame(1ms);
    EXPECT_EQ(sleeps.size(), 2u);
}
