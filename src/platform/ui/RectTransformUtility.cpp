/*
 * Finds where a screen point meets a rectangle's plane and maps world points to the screen. The
 * containment test builds on the local conversion, which builds on the world one, where the plane
 * is intersected. A false result leaves the output argument unwritten, so it must be checked
 * before the point is read.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                              const Camera* camera, glm::vec3& world) {
    const glm::mat4& m = rect.transform().WorldMatrix();
    const glm::vec3 origin(m[3]);
    const glm::vec3 normal = glm::normalize(glm::cross(glm::vec3(m[0]), glm::vec3(m[1])));
    if (!camera) {  // overlay: the world is the screen
        if (std::abs(normal.z) < 1e-6f) return false;
        // Solves the plane equation for z at the screen's x and y; a rectangle with normal (0, 0,
        // 1) gives origin.z everywhere.
        const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
        world = glm::vec3(screen, z);
        return true;
    }
    const Ray ray = camera->ScreenPointToRay(screen);
    const float denom = glm::dot(normal, ray.direction);
    // A ray nearly parallel to the plane has no usable crossing, and dividing by denom would blow
    // up.
    if (std::abs(denom) < 1e-6f) return false;
    const float t = glm::dot(origin - ray.origin, normal) / denom;
    // A negative t puts the crossing behind the ray's start.
    if (t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screen,
                                                              const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    local = glm::vec2(rect.transform().InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screen,
                                                        const Camera* camera) {
    glm::vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    if (!camera) return glm::vec2(world);
    return glm::vec2(camera->WorldToScreenPoint(world));
}

}  // namespace engine
