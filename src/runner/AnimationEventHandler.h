#pragma once
#include "platform/core/Component.h"

// Receives the run clips' animation events on the character's visual; the game binds none yet.
class AnimationEventHandler : public engine::Component {};
