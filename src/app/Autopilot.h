#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "app/RoadSight.h"
#include "platform/core/Ref.h"

namespace engine {
class ScriptedInput;
class SceneObject;
class Transform;
}  // namespace engine
class PlayerManager;

// Plays the game with a finger, as a person would: in the menu it buys the cheapest upgrade it can
// afford and taps play, in the run it holds the screen and drags toward the best lane, and on the end
// panel it taps continue. It only reads the game and writes input; the same game gives the same taps.
class Autopilot {
public:
    explicit Autopilot(engine::ScriptedInput& input);
    // Looks at the game and lines up the input for the coming frame; call before each engine step.
    void Update();

private:
    void InMenu();
    void InRun();
    void AtEndPanel();
    bool BuyCheapestUpgrade();
    void Tap(const engine::SceneObject& control, int busyFrames);
    void Steer(float runnerX);
    void LiftFinger();
    int64_t NextFrame() const;

    engine::ScriptedInput& input_;
    RoadSight sight_;
    std::vector<Sighting> ahead_;
    engine::Ref<PlayerManager> scannedRunner_;
    int64_t busyUntil_ = 0;  // a tap is on its way until this frame
    bool fingerDown_ = false;
    glm::vec2 finger_{0};
    float target_ = 0;
    int decisionClock_ = 0;
    float moneyBeforeTap_ = -1;  // a purchase that did not lower the money was refused
    bool storeDone_ = false;
};
