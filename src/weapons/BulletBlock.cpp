/*
 * Registers BulletBlock as a component, with no fields exposed.
 */
#include "weapons/BulletBlock.h"

#include "platform/content/Registry.h"

ENGINE_COMPONENT(BulletBlock, "BulletBlock") {}
