/*
 * Registers a component that adds no fields or behaviour of its own.
 */
#include "runner/AnimationEventHandler.h"

#include "platform/content/Registry.h"

ENGINE_COMPONENT(AnimationEventHandler, "AnimationEventHandler") {}
