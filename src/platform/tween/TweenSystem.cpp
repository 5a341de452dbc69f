/*
 * Keeps tween cores in a pool and steps the live ones once per frame. Create takes a free slot or
 * grows the pool, stamps a new serial and lists the slot as active; OnAnimate then advances each
 * top-level core through Goto and afterwards compacts the list, recycling what has ended. Killing
 * just changes a core's state, so slots are freed in that later pass and loops over the active
 * list stay valid while callbacks run.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

TweenSystem* TweenSystem::Current() { return Engine::Exists() ? Engine::Get().FindSystem<TweenSystem>() : nullptr; }

TweenCore& TweenSystem::Create(TweenKind kind) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(pool_.size());
        pool_.push_back(std::make_unique<TweenCore>());
    }
    TweenCore& core = *pool_[index];
    // Incrementing first makes the lowest serial 1, which leaves 0 free to mean an empty handle.
    core.Reset(kind, index, ++lastSerial_);
    core.createdFrame = Time::frameCount();
    active_.push_back(index);
    return core;
}

TweenCore* TweenSystem::Resolve(uint32_t index, uint64_t serial) const {
    if (serial == 0 || index >= pool_.size()) return nullptr;
    TweenCore* core = pool_[index].get();
    return core->serial == serial && core->Live() ? core : nullptr;
}

void TweenSystem::OnAnimate() {
    const int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // By index: callbacks may start tweens, which join this pass with no time elapsed.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& core = *pool_[active_[i]];
        // A tween added to a sequence stays in active_ until the pass below drops it, so the
        // parent test keeps it from being stepped twice.
        if (core.parent || !core.Live() || core.paused) continue;
        // Time starts counting from the frame a tween is made in, as a routine's wait does.
        const double dt = core.createdFrame == frame ? 0 : (core.unscaled ? unscaled : scaled);
        // With no time elapsed, as at time scale 0, a started tween is left alone and raises no
        // OnUpdate. An unstarted one still goes through Goto.
        if (dt <= 0 && core.started) continue;
        core.Goto(core.position + dt, true);
    }
    size_t kept = 0;
    // Compacts in place and keeps creation order; kept never passes i, so no unread index is
    // overwritten.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& core = *pool_[active_[i]];
        if (core.parent) continue;  // now stepped by its sequence
        if (core.Live()) active_[kept++] = active_[i];
        else Recycle(core);
    }
    active_.resize(kept);
}

// A sequence's children left active_ when they were adopted, so they go back to the pool along
// with it.
void TweenSystem::Recycle(TweenCore& core) {
    for (TweenCore::Entry& e : core.entries)
        if (e.child) Recycle(*e.child);
    core.Release();
    free_.push_back(core.index);
}

// A null target matches everything. A matching sequence dies whole and counts as 1; otherwise its
// children are searched, so two matching children count as 2 and the sequence itself is not
// killed.
int TweenSystem::KillIn(TweenCore& core, const void* target, bool complete) {
    if (!core.Live()) return 0;
    if (target == nullptr || core.Matches(target)) {
        if (complete) core.CompleteNow();
        core.Kill();
        return 1;
    }
    int killed = 0;
    for (size_t i = 0; i < core.entries.size(); ++i)
        if (TweenCore* child = core.entries[i].child) killed += KillIn(*child, target, complete);
    return killed;
}

int TweenSystem::KillTweensOf(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    // The size is read again on each turn, so matching tweens started by a completion callback are
    // killed and counted too.
    for (size_t i = 0; i < active_.size(); ++i) {  // completing may start new tweens
        TweenCore& core = *pool_[active_[i]];
        if (!core.parent) killed += KillIn(core, target, complete);
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& core = *pool_[active_[i]];
        if (!core.parent) killed += KillIn(core, nullptr, complete);
    }
    return killed;
}

int TweenSystem::ActiveCount() const {
    int count = 0;
    for (uint32_t index : active_) {
        const TweenCore& core = *pool_[index];
        if (!core.parent && core.Live()) ++count;
    }
    return count;
}

}  // namespace engine
