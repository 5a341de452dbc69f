/*
 * Turns control points into a table of curve samples with running lengths and answers queries by
 * distance from it. Length and LocalAt bake the table when baked_ is false, so Rebuild just clears
 * that flag. PositionAt and DirectionAt carry LocalAt's result into the world.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/core/Transform.h"

namespace engine {

ENGINE_COMPONENT(SplinePath, "SplinePath") {
    t.Field("points", &SplinePath::points).Field("samplesPerSegment", &SplinePath::samplesPerSegment);
}

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 merely bend the curve between them.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

void SplinePath::Rebuild() { baked_ = false; }

void SplinePath::Bake() {
    baked_ = true;
    samples_.clear();
    if (points.empty()) return;
    samples_.push_back({points.front(), 0});
    const int n = static_cast<int>(points.size());
    const int steps = std::max(samplesPerSegment, 1);
    for (int i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end point: for i = 0, p0 and p1
        // are both points[0].
        const glm::vec3& p0 = points[static_cast<size_t>(std::max(i - 1, 0))];
        const glm::vec3& p1 = points[static_cast<size_t>(i)];
        const glm::vec3& p2 = points[static_cast<size_t>(i + 1)];
        const glm::vec3& p3 = points[static_cast<size_t>(std::min(i + 2, n - 1))];
        // Starts at 1 because the segment's first point is already in the table; 3 points at 12
        // steps give 25 samples.
        for (int s = 1; s <= steps; ++s) {
            const glm::vec3 p = CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(steps));
            samples_.push_back({p, samples_.back().distance + glm::length(p - samples_.back().local)});
        }
    }
}

float SplinePath::Length() {
    if (!baked_) Bake();
    return samples_.empty() ? 0 : samples_.back().distance;
}

glm::vec3 SplinePath::LocalAt(float distance, glm::vec3* direction) {
    if (!baked_) Bake();
    if (direction) *direction = glm::vec3(0, 0, 1);
    if (samples_.empty()) return glm::vec3(0);
    if (samples_.size() == 1) return samples_.front().local;
    distance = std::clamp(distance, 0.0f, samples_.back().distance);
    // Searching without the first and last samples keeps both after and after - 1 inside the
    // table, even at distance 0 or at full length.
    auto after = std::upper_bound(samples_.begin() + 1, samples_.end() - 1, distance,
                                  [](float d, const Sample& s) { return d < s.distance; });
    const Sample& b = *after;
    const Sample& a = *(after - 1);
    const float span = b.distance - a.distance;
    // Coinciding samples have no span: the position stays at a and the direction keeps its
    // default.
    const float f = span > 0 ? (distance - a.distance) / span : 0;
    if (direction && span > 0) *direction = (b.local - a.local) / span;
    return a.local + (b.local - a.local) * f;
}

glm::vec3 SplinePath::PositionAt(float distance) { return transform().TransformPoint(LocalAt(distance, nullptr)); }

glm::vec3 SplinePath::DirectionAt(float distance) {
    glm::vec3 direction;
    LocalAt(distance, &direction);
    const glm::vec3 world = transform().TransformDirection(direction);
    const float length = glm::length(world);
    return length > 0 ? world / length : glm::vec3(0, 0, 1);
}

}  // namespace engine
