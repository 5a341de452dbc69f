/*
 * Runs the assigned scale animation when the object is collected; with none assigned, collecting
 * does nothing here.
 */
#include "weapons/ScaleDownOnCollect.h"

#include "platform/content/Registry.h"
#include "util/ScaleAnimation.h"

ENGINE_COMPONENT(ScaleDownOnCollect, "ScaleDownOnCollect") {
    t.Field("scaleAnimation", &ScaleDownOnCollect::scaleAnimation);
}

void ScaleDownOnCollect::Collect() {
    if (scaleAnimation) scaleAnimation->Run();
}
