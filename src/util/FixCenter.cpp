/*
 * Moves an object so that its renderer's bounds, rather than its pivot, sit at a chosen place.
 * Each action first measures with the local position at zero, then writes the correcting offset;
 * without a renderer the object stays at zero.
 */
#include "util/FixCenter.h"

#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

ENGINE_COMPONENT(FixCenter, "FixCenter") {
    t.Field("centerPos", &FixCenter::centerPos)
        .Method("Fix", &FixCenter::Fix)
        .Method("CenterTop", &FixCenter::CenterTop)
        .Method("CenterBottom", &FixCenter::CenterBottom);
}

bool FixCenter::Measure(glm::vec3& parentPosition, glm::vec3& center, float& height) {
    transform().SetLocalPosition(glm::vec3(0));
    engine::Transform* parent = transform().parent();
    parentPosition = parent ? parent->localPosition() : glm::vec3(0);
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Info("Need renderer");
        return false;
    }
    const engine::Bounds b = renderer->bounds();
    center = b.center;
    height = b.extents.y * 2;
    return true;
}

void FixCenter::Fix() {
    glm::vec3 p, c;
    float h;
    // With the parent at x = 2 and the measured centre at 2.5, the object moves by -0.5 and the
    // centre lands on 2. This takes the parent's local position as its world position, and needs a
    // parent without rotation or scale.
    if (Measure(p, c, h)) transform().SetLocalPosition(p - c);
}

void FixCenter::CenterTop() {
    glm::vec3 p, c;
    float h;
    if (Measure(p, c, h)) transform().SetLocalPosition(p + (centerPos - c) - engine::kUp * (h / 2));
}

void FixCenter::CenterBottom() {
    glm::vec3 p, c;
    float h;
    if (Measure(p, c, h)) transform().SetLocalPosition(p + (centerPos - c) + engine::kUp * (h / 2));
}
