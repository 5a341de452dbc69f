/*
 * Answers the static input queries of game code by passing each one to the InputSystem of the
 * current engine. It keeps no state, so the answers change only as that system does.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {
// Looked up on each call, so no reference to an earlier engine's system is kept here.
InputSystem& System() { return Engine::Get().System<InputSystem>(); }
}  // namespace

bool Input::GetMouseButton(int button) { return System().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return System().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return System().MouseButtonUp(button); }
glm::vec2 Input::mousePosition() { return System().pointerPosition(); }
int Input::touchCount() { return System().touchCount(); }
Touch Input::GetTouch(int index) { return System().GetTouch(index); }
bool Input::GetKey(KeyCode key) { return System().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return System().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().KeyUp(key); }

}  // namespace engine
