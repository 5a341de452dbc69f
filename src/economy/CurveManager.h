/*
 * Stateless curve helpers; CurveMover and UIMover call Curve with a start, a bend point, an end
 * and their progress.
 */
#pragma once
#include <glm/glm.hpp>

// Quadratic arcs through three control points.
class CurveManager {
public:
    static glm::vec3 Curve(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t);
    static glm::vec3 CurveUnclamped(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t);
    static glm::vec3 CurveMoveTowords(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, float t);
};
