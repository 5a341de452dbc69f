#include "midgame/LeftHand.h"

#include "platform/content/Registry.h"

ENGINE_COMPONENT(LeftHand, "LeftHand") {}
