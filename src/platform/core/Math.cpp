/*
 * Converts between Euler angles in degrees and quaternions, builds and blends rotations, and holds
 * small colour and stepping helpers. Both Euler directions rest on the same product, yaw * pitch *
 * roll: the matrix elements that QuatToEulerAxes reads are valid only for the order EulerToQuat
 * multiplies in, so the two must change together. The functions share no state.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// glm::angleAxis, and the library functions below, give back a zero angle unchanged, its sign included;
// these skip the call for it (a clip that turns about one axis leaves the other two at zero).
glm::quat AngleAxis(float radians, const glm::vec3& axis) {
    return radians == 0 ? glm::quat(1, axis * (radians * 0.5f)) : glm::angleAxis(radians, axis);
}
float Asin(float s) { return s == 0 ? s : std::asin(s); }
// A zero y is the answer only for positive x; for negative x the angle is half a turn, so that
// case must reach atan2.
float Atan2(float y, float x) { return y == 0 && x > 0 ? y : std::atan2(y, x); }
}  // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = AngleAxis(r.x, kRight);
    const glm::quat qy = AngleAxis(r.y, kUp);
    const glm::quat qz = AngleAxis(r.z, kForward);
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    // Within one turn either side the remainder is the angle itself, which fmod would return too.
    float w = std::abs(deg) < 360.0f ? deg : std::fmod(deg, 360.0f);
    // -90 becomes 270. A tiny negative angle lands just under 360 here, or rounds to it, so the
    // next line snaps it to 0 and keeps rounding noise from reading as a full turn.
    if (w < 0) w += 360.0f;
    if (w >= 360.0f - 1e-4f) w = 0;
    return w;
}
}  // namespace

glm::vec3 QuatToEuler(const glm::quat& q) { return QuatToEulerAxes(q, 7); }

glm::vec3 QuatToEulerAxes(const glm::quat& qIn, unsigned wanted) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m = Ry * Rx * Rz; m[col][row].
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    // sinX is clamped because rounding can carry it slightly past 1, where asin gives NaN.
    float x = wanted & 1 ? Asin(sinX) : 0, y = 0, z = 0;
    // Both arguments of each atan2 carry the factor cos(x), which cancels while it is well above
    // zero. Past this limit, about 89.7 degrees of pitch, they are too small to give an angle.
    if (std::abs(sinX) < 0.99999f) {
        if (wanted & 2) y = Atan2(m[2][0], m[2][2]);
        if (wanted & 4) z = Atan2(m[0][1], m[1][1]);
    } else if (wanted & 2) {  // gimbal lock: fold the roll into the yaw
        // Yaw and roll now turn about the same axis, so only their combination is known and z
        // stays 0. At pitch 90 that is y - z: (90, 50, 20) comes back as (90, 30, 0). At pitch -90
        // it is y + z.
        y = Atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 z = glm::normalize(forward);
    glm::vec3 x = glm::cross(up, z);
    // The cross product vanishes when up is parallel to forward, so another axis stands in: kUp,
    // unless z is itself nearly vertical, then kRight.
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kRight, z);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat SlerpClamped(const glm::quat& a, const glm::quat& b, float t) {
    // q and -q are the same rotation; flipping b when the dot product is negative picks the
    // shorter arc.
    glm::quat target = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, target, Clamp01(t)));
}

// Cheaper than SlerpClamped, but the turning speed varies slightly over t. After the sign flip two
// unit inputs are at most 90 degrees apart as 4D vectors, so the blend cannot shrink to zero
// before it is normalised.
glm::quat LerpClamped(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat target = glm::dot(a, b) < 0 ? -b : b;
    const float k = Clamp01(t);
    return glm::normalize(glm::quat(a.w + (target.w - a.w) * k, a.x + (target.x - a.x) * k, a.y + (target.y - a.y) * k,
                                    a.z + (target.z - a.z) * k));
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as equal, which keeps the result within 0 to 180; the cap
    // keeps acos in its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Clamp01(t)); }
Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Hue comes out as a fraction of a turn, not in degrees. Greys have no hue and get 0, and black
// gets saturation 0 instead of a division by zero.
void RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0 ? delta / maxC : 0;
    if (delta <= 0) {
        h = 0;
        return;
    }
    float hue;
    // Hues between magenta and red would be negative, so they gain a full turn: (1, 0, 0.5) gives
    // -0.5 + 6 = 5.5, so h is about 0.917.
    if (maxC == c.r) hue = (c.g - c.b) / delta + (c.g < c.b ? 6.0f : 0.0f);
    else if (maxC == c.g) hue = (c.b - c.r) / delta + 2.0f;
    else hue = (c.r - c.g) / delta + 4.0f;
    h = hue / 6.0f;
}

Color HSVToRGB(float h, float s, float v, bool hdr) {
    h = h - std::floor(h);
    s = std::clamp(s, 0.0f, 1.0f);
    if (!hdr) v = std::clamp(v, 0.0f, 1.0f);
    const float sector = h * 6.0f;
    // Wrapping a tiny negative h can round to exactly 1, which makes the sector 6; the remainder
    // brings it back to 0.
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    // With h = 0.25 and s = v = 1 the sector is 1.5, so i = 1, f = 0.5, q = 0.5 and the colour is
    // (0.5, 1, 0).
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself means the last step neither overshoots nor leaves a rounding
    // remainder. A negative maxDelta moves away from the target.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float len = glm::length(d);
    if (len <= maxDelta || len < 1e-9f) return target;
    return current + d / len * maxDelta;
}

}  // namespace engine
