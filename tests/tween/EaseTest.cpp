/*
 * Pins the easing curves down by value. One test compares single points with numbers worked out
 * beforehand, the other walks through the whole enum and checks the ends, where a tween must start
 * and land exactly.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace engine;

TEST(EaseTest, KnownPoints) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Two of them by hand: InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875, and OutBounce at 0.2
    // is 7.5625 * 0.04 = 0.3025. Back and elastic curves leave the range from 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
    // With 3 as the overshoot this is 1 - 4 * 0.125 + 3 * 0.25 = 1.25.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.5f, 3.0f), 1.25f, 1e-5f);  // a stronger overshoot
}

TEST(EaseTest, EveryEaseStartsAndEndsExactly) {
    // Covers the whole enum as long as its values run without gaps from 0 and InOutBounce stays
    // last.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(EaseValue(ease, 0), 0);
        EXPECT_EQ(EaseValue(ease, 1), 1);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1);
        // The steepest starts need this tolerance: OutCirc is already at about 0.0045 here.
        EXPECT_NEAR(EaseValue(ease, 1e-5f), 0, 0.01f);  // no jump at either end
        EXPECT_NEAR(EaseValue(ease, 1 - 1e-5f), 1, 0.01f);
    }
}
