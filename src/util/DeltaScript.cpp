/*
 * Turns pointer movement into a per-frame drag that does not depend on the screen's resolution.
 * The first enabled instance claims scr, and OnUpdate refreshes the scale before measuring.
 */
#include "util/DeltaScript.h"

#include <algorithm>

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
    FollowScreenSize();
}

// The window may be resized at any time: the multipliers follow the screen as it is now.
void DeltaScript::FollowScreenSize() {
    // A 1440 pixel wide screen gives 0.5, so a drag of 144 pixels counts as 72 reference pixels.
    // The lower bound of 1 avoids dividing by zero.
    mulX = 720.0f / static_cast<float>(std::max(engine::Screen::width(), 1));
    mulY = 1280.0f / static_cast<float>(std::max(engine::Screen::height(), 1));
}

void DeltaScript::OnDestroy() {
    if (scr == this) scr = nullptr;
}

void DeltaScript::OnUpdate() {
    using engine::Input;
    FollowScreenSize();
    const glm::vec2 pointer = Input::mousePosition();
    // A press restarts from the current position, so the gap since the last release is not taken
    // for a drag.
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
