/*
 * Computes the easing curves. EaseValue answers both ends itself and passes just the progress
 * between 0 and 1 to Evaluate, whose formulas may therefore miss the ends a little, as InExpo does
 * with 2^-10 at 0. The power and bounce curves are built by mirroring: an out curve is 1 minus the
 * in curve at 1 - t, and an in-out curve joins both at half size.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
// The factor 2^(n-1) makes the halves meet: at t = 0.5 with n = 3, the first formula gives 4 *
// 0.125 = 0.5 and the second 1 - 1 / 2 = 0.5.
float InOutPower(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

// Four pieces of one parabola, shifted so that neighbours meet at 1. At t = 1 / d the first gives
// 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1; n must stay equal to d * d for this.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Evaluate(Ease ease, float t, float s) {
    constexpr float elastic = 2 * kPi / 3, elasticInOut = 2 * kPi / 4.5f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        // The negative term wins while t < s / (s + 1), so the curve dips below 0 first; s = 0
        // leaves plain t^3.
        case Ease::InBack: return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, and the larger factor makes up for it: s =
            // 1.70158 gives k of about 2.595 and a dip of about 0.1, as deep as InBack's.
            const float k = s * 1.525f;
            return t < 0.5f ? (4 * t * t * ((k + 1) * 2 * t - k)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((k + 1) * (2 * t - 2) + k) + 2) / 2;
        }
        // The shift of 10.75 puts the sine at its trough at t = 1, where the angle is -0.75 * 2pi
        // / 3 = -pi / 2, so the curve arrives at 1.
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * elastic);
        case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * elastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * elasticInOut)) / 2
                            : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * elasticInOut) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    return Evaluate(ease, t, overshoot);
}

}  // namespace engine
