#pragma once
#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and interface rectangles. `camera` is the canvas's event camera:
// null for overlay canvases.
class RectTransformUtility {
public:
    // The point of the rectangle's plane under a screen point, in the rectangle's own space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                   const Camera* camera, glm::vec2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                   const Camera* camera, glm::vec3& world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screen, const Camera* camera);
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
};

}  // namespace engine
