/*
 * Plain value types on glm for rectangles, rays and boxes, whose corners and sizes are worked out
 * on demand from the stored fields. Rect keeps a corner and a full size, while Bounds keeps a
 * centre and half size, so growing a box goes through its min and max corners and back through
 * SetMinMax.
 */
#pragma once
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The edges count as inside, so a point on the border between two touching rectangles is in
    // both.
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A half-line from `origin` along the unit vector `direction`.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    Ray() = default;
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(glm::normalize(d)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box given by its centre and half size.
struct Bounds {
    glm::vec3 center{0};
    glm::vec3 extents{0};
    Bounds() = default;
    Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
    glm::vec3 size() const { return extents * 2.0f; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void SetMinMax(const glm::vec3& lo, const glm::vec3& hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    // A default Bounds is a point at the origin, not an empty box, so growing one takes in the
    // origin too.
    void Encapsulate(const glm::vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    void Encapsulate(const Bounds& b) { SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max())); }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::lessThanEqual(min(), p)) && glm::all(glm::lessThanEqual(p, max()));
    }
    // The box around this one after `m` (an affine transform).
    Bounds Transformed(const glm::mat4& m) const {
        const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1));
        glm::vec3 e(0);
        // Each matrix column is the image of one axis, and the absolute values add up the farthest
        // reach. Half sizes (1, 1, 1) turned 45 degrees about y become about (1.41, 1, 1.41).
        for (int axis = 0; axis < 3; ++axis) e += glm::abs(glm::vec3(m[axis])) * extents[axis];
        Bounds out;
        out.center = c;
        out.extents = e;
        return out;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
