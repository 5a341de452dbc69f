/*
 * Evaluates quadratic curves by repeated interpolation: one point slides from a to b, another from
 * b to c, and the result lies between the two.
 */
#include "economy/CurveManager.h"

#include <algorithm>

#include "platform/core/Math.h"

// The curve bends towards b but need not touch it: heights 0, 10, 0 at t 0.5 give p = q = 5.
glm::vec3 CurveManager::CurveUnclamped(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    const glm::vec3 p = a + (b - a) * t;
    const glm::vec3 q = b + (c - b) * t;
    return p + (q - p) * t;
}

glm::vec3 CurveManager::Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    return CurveUnclamped(a, b, c, std::clamp(t, 0.0f, 1.0f));
}

glm::vec3 CurveManager::CurveMoveTowords(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 p = a + (b - a) * k;
    const glm::vec3 q = b + (c - b) * k;
    return engine::MoveTowards(p, q, t);
}
