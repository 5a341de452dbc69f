#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Subsystem.h"

namespace engine {

// Something the animation phase of the frame advances (clip players, animators).
class Animated {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    virtual ~Animated() = default;
    virtual void Advance(float deltaTime) = 0;
    virtual UpdateMode updateMode() const { return UpdateMode::Normal; }
};

// Advances every enabled clip player and animator once per frame, after routines and before
// OnLateUpdate, in the order they were enabled.
class AnimationSystem : public Subsystem {
public:
    static AnimationSystem& Get();
    void Add(Animated* animated);
    void Remove(Animated* animated);
    void OnAnimate() override;
    size_t count() const { return live_; }

private:
    std::vector<Animated*> items_;
    size_t live_ = 0;
    bool iterating_ = false;
    bool holes_ = false;
};

}  // namespace engine
