#pragma once
#include <glm/glm.hpp>

#include "platform/input/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = -1;           // the finger's index: the lowest index free when it touched down
    glm::vec2 position{0};       // pixels, bottom-left origin, y up
    glm::vec2 deltaPosition{0};  // since the previous frame
    TouchPhase phase = TouchPhase::Stationary;
};

// The input state of the current frame, read by game code (the current engine's InputSystem).
//
// Positions are in screen pixels with the origin at the bottom-left corner and y growing upwards, so the
// top edge is y = Screen::height() (platform/render/Screen.h). Button 0 is the primary pointer: the left
// mouse button on desktop, the first finger on a touch screen (the mouse acts as a finger: pressing it
// touches one down). Buttons 1 and 2 are the right and middle mouse buttons. "Down" and "Up" are true for
// exactly one frame; a press and release within one frame show as down (and held) in that frame and as up
// in the next.
class Input {
public:
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Where the primary pointer is (the mouse also while no button is pressed).
    static glm::vec2 mousePosition();

    // Fingers touching now, and those lifted this frame (phase Ended); the mouse counts while pressed.
    static int touchCount();
    static Touch GetTouch(int index);  // 0 .. touchCount - 1, in finger index order

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
