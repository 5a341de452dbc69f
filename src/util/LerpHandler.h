#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Runs value interpolations over scaled time and reports every step to a callback. One lives in the
// scene; callers reach it through Instance(). Each interpolation is a routine of this component, so they
// stop when its object is hidden or destroyed.
//
// The first value (exactly `start`) is reported inside StartLerp; then one value per frame as t grows by
// frame time x speed. It ends as soon as t reaches 1 without reporting again, so `end` itself is never
// reported; a speed of 0 or less never ends.
class LerpHandler : public engine::Component {
public:
    static LerpHandler* Instance() { return instance_; }

    void StartLerp(float start, float end, float speed, std::function<void(float)> onValueChange);
    void StartLerp(float start, float end, float speed, std::function<void(float)> onValueChange,
                   std::function<void()> onValueEnd);
    void StartLerp(const glm::vec3& start, const glm::vec3& end, float speed,
                   std::function<void(const glm::vec3&)> onValueChange);

    void OnCreate() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline LerpHandler* instance_ = nullptr;
};
