#include "camera/CanvasRotator.h"

#include "platform/content/Registry.h"
#include "platform/core/Transform.h"

ENGINE_COMPONENT(CanvasRotator, "CanvasRotator") {}

void CanvasRotator::OnLateUpdate() { transform().SetRotation(glm::quat(1, 0, 0, 0)); }
