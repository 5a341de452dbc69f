#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

// Runs a function from its OnUpdate once, to start tweens from inside a frame as game code does.
class FrameHook : public engine::Component {
public:
    std::function<void()> once;
    void OnUpdate() override {
        if (!once) return;
        auto fn = std::move(once);
        once = nullptr;
        fn();
    }
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    engine::Engine engine;
    engine::SceneObject* object = engine::SceneObject::Create("target");
    engine::Transform& tr = object->transform();
    std::vector<std::string> events;

    void Frames(int n) { engine.StepFrames(n, kFrame); }

    // Steps until the tween is no longer active; the number of frames that took (or -1 past `limit`).
    int FramesUntilDone(const engine::TweenHandle& tween, int limit = 1000) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Step(kFrame);
            if (!tween.IsActive()) return frame;
        }
        return -1;
    }

    std::function<void()> Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }
};
