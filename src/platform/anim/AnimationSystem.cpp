/*
 * Keeps players in the order they were added and advances each once per frame; a removal during
 * that pass leaves a null hole, so the indices of the others hold until the pass ends.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() { return Engine::Get().System<AnimationSystem>(); }

void AnimationSystem::Add(Animated* animated) {
    // A repeated Add is ignored, so no player advances twice in a frame.
    if (std::find(items_.begin(), items_.end(), animated) != items_.end()) return;
    items_.push_back(animated);
    ++live_;
}

void AnimationSystem::Remove(Animated* animated) {
    auto it = std::find(items_.begin(), items_.end(), animated);
    if (it == items_.end()) return;
    --live_;
    if (iterating_) {
        *it = nullptr;  // compacted after the pass
        holes_ = true;
    } else {
        items_.erase(it);
    }
}

void AnimationSystem::OnAnimate() {
    iterating_ = true;
    // Players enabled during the pass (by an animation event) start next frame.
    const size_t count = items_.size();
    // Indexed, since an Add during the pass may reallocate the vector and invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Animated* a = items_[i];
        if (!a) continue;
        a->Advance(a->updateMode() == Animated::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                         : Time::deltaTime());
    }
    iterating_ = false;
    if (holes_) {
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = false;
    }
}

}  // namespace engine
