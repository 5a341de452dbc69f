/*
 * Flips the local x scale once if the parent magazine is mirrored, then resets the world rotation
 * at every late update.
 */
#include "camera/CanvasRotator.h"

#include "ammo/Magazine.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

ENGINE_COMPONENT(CanvasRotator, "CanvasRotator") {}

void CanvasRotator::OnCreate() {
    Magazine* magazine = GetComponentInParent<Magazine>(true);
    if (!magazine || magazine->transform().localScale().x >= 0) return;
    glm::vec3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
}

// The quaternion is written w first, so this is the identity rotation.
void CanvasRotator::OnLateUpdate() { transform().SetRotation(glm::quat(1, 0, 0, 0)); }
