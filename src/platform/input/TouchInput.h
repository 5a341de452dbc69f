#pragma once
#include <glm/glm.hpp>

#include "platform/core/Event.h"

namespace engine {

struct Finger {
    int index = 0;                // as Touch::fingerId
    glm::vec2 screenPosition{0};  // pixels, bottom-left origin, y up
};

// Finger notifications, raised in the input phase of the frame after the frame's input state is set.
// Subscriptions end with the engine.
class TouchInput {
public:
    static inline Event<const Finger&> OnFingerDown;
    static inline Event<const Finger&> OnFingerUp;
};

}  // namespace engine
