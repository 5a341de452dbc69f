#include "util/DeltaScript.h"

#include "platform/content/Registry.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

ENGINE_COMPONENT(DeltaScript, "DeltaScript") {}

void DeltaScript::OnCreate() {
    if (scr) {
        SetEnabled(false);
        return;
    }
    scr = this;
    if (once) return;
    once = true;
    mulX = 720.0f / static_cast<float>(engine::Screen::width());
    mulY = 1280.0f / static_cast<float>(engine::Screen::height());
}

void DeltaScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void DeltaScript::OnUpdate() {
    using engine::Input;
    const glm::vec2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        lastPositionX = pointer.x;
        lastPositionY = pointer.y;
    }
    if (Input::GetMouseButton(0)) {
        deltaX = pointer.x != lastPositionX ? (pointer.x - lastPositionX) * mulX * sens : 0;
        deltaY = pointer.y != lastPositionY ? (pointer.y - lastPositionY) * mulY * sens : 0;
        lastPositionX = pointer.x;
        lastPositionY = pointer.y;
    }
    if (Input::GetMouseButtonUp(0)) deltaX = deltaY = 0;
}
