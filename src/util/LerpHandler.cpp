/*
 * Implements all the StartLerp overloads with one coroutine template, which steps a progress value
 * from 0 to 1 and passes the blended value on.
 */
#include "util/LerpHandler.h"

#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

ENGINE_COMPONENT(LerpHandler, "LerpHandler") {}

namespace {

// Parameters are taken by value, so the coroutine keeps its own callbacks and end points after
// StartLerp has returned.
template <class V, class Change>
engine::Routine Interpolate(V start, V end, float speed, Change onValueChange, std::function<void()> onValueEnd) {
    float t = 0;
    // At speed 1 and 0.25 seconds per frame, t = 0, 0.25, 0.5 and 0.75 are reported; the fourth
    // advance reaches 1 and the loop ends, leaving just onValueEnd to run.
    while (t < 1) {
        if (onValueChange) onValueChange(start + engine::Clamp01(t) * (end - start));
        t += engine::Time::deltaTime() * speed;
        co_await engine::NextFrame();
    }
    if (onValueEnd) onValueEnd();
}

}  // namespace

void LerpHandler::StartLerp(float start, float end, float speed, std::function<void(float)> onValueChange) {
    StartLerp(start, end, speed, std::move(onValueChange), nullptr);
}

void LerpHandler::StartLerp(float start, float end, float speed, std::function<void(float)> onValueChange,
                            std::function<void()> onValueEnd) {
    StartRoutine(Interpolate(start, end, speed, std::move(onValueChange), std::move(onValueEnd)));
}

void LerpHandler::StartLerp(const glm::vec3& start, const glm::vec3& end, float speed,
                            std::function<void(const glm::vec3&)> onValueChange) {
    StartRoutine(Interpolate(start, end, speed, std::move(onValueChange), nullptr));
}
