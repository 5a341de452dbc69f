#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/tween/TweenCore.h"

namespace engine {

// Owns and steps every tween, in frame phase 6 (after routines, before OnLateUpdate). Tweens come from a pool
// and go back to it when they complete or are killed, so steady play allocates nothing.
// Reach it with Engine::Get().System<TweenSystem>(); the Tween facade does.
class TweenSystem : public Subsystem {
public:
    void OnAnimate() override;

    // The current engine's tween system, or null when it has none.
    static TweenSystem* Current();

    // A fresh tween, stepped from the next frame on (one made during a frame's updates starts in that frame).
    TweenCore& Create(TweenKind kind);
    // The live tween a handle names, or null once it has completed, been killed or been reused.
    TweenCore* Resolve(uint32_t index, uint64_t serial) const;

    // Kills the tweens whose target or link is `target` (also inside sequences); returns how many.
    int KillTweensOf(const void* target, bool complete);
    int KillAll(bool complete);

    int ActiveCount() const;  // live tweens and sequences, not counting those inside sequences
    size_t PoolSize() const { return pool_.size(); }

private:
    int KillIn(TweenCore& core, const void* target, bool complete);
    void Recycle(TweenCore& core);

    std::vector<std::unique_ptr<TweenCore>> pool_;  // stable addresses: callbacks may add tweens mid-step
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;           // top-level tweens in creation order
    static inline uint64_t lastSerial_ = 0;  // shared by every engine, so an old handle never names a new tween
};

}  // namespace engine
