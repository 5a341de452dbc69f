#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// World axes: +x right, +y up, +z forward (the renderer treats the world as left-handed).
inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, 1};

// Euler angles in degrees, applied z first, then x, then y (roll, pitch, yaw).
glm::quat EulerToQuat(const glm::vec3& degrees);
// The inverse of EulerToQuat, each angle in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& q);
// The angles of QuatToEuler that `wanted` asks for (bit 0 x, bit 1 y, bit 2 z); the others come back 0.
glm::vec3 QuatToEulerAxes(const glm::quat& q, unsigned wanted);
// The rotation that turns +z to `forward` and keeps `up` as close to +y as it can.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
// Spherical interpolation that takes the short way round, factor clamped to [0, 1].
glm::quat SlerpClamped(const glm::quat& a, const glm::quat& b, float t);
// Normalised linear interpolation, factor clamped to [0, 1].
glm::quat LerpClamped(const glm::quat& a, const glm::quat& b, float t);
float AngleBetween(const glm::quat& a, const glm::quat& b);  // degrees

// RGBA colour, 0..1 floats (values above 1 are allowed for bright colours).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static Color Lerp(const Color& x, const Color& y, float t);  // t clamped to [0, 1]
    static Color LerpUnclamped(const Color& x, const Color& y, float t);
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

void RGBToHSV(const Color& c, float& h, float& s, float& v);
Color HSVToRGB(float h, float s, float v, bool hdr = true);

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

}  // namespace engine
