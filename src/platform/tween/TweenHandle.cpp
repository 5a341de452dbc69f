/*
 * Applies chained calls on a handle to the pooled TweenCore it names. Each call looks its core up
 * afresh through TweenSystem::Current() and Resolve, so a handle keeps no pointer, and a call that
 * finds no live core falls through and still returns the handle for chaining. Setters write plain
 * fields that the core reads when it is next stepped. Settings that fix a tween's place in time
 * are refused once it has started or sits in a sequence. Sequence building goes through Add, which
 * turns append, join and insert into one start time.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

// Both index and serial must match, because a pool slot is reused under a new serial. A
// default-built handle carries serial 0, which Resolve rejects.
TweenCore* TweenHandle::Core() const {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Resolve(index_, serial_) : nullptr;
}

// Has no started check, so the curve can be swapped while the tween runs.
TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return *this;
}

namespace {
// A sequence places its elements by their length when they are added; later changes would break the timeline.
bool Placed(const TweenCore& c) {
    if (c.parent) Log::Warning("The delay and loops of a tween inside a sequence are fixed once it is added");
    return c.parent != nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Placed comes last because it logs: the warning appears just for a live tween that has not
    // started but already belongs to a sequence. A negative delay becomes 0.
    if (TweenCore* c = Core(); c && !c->started && !Placed(*c)) c->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = Core(); c && !Placed(*c)) {
        // Any negative count becomes the endless marker -1, and 0 becomes 1: -3 gives -1, 0 gives
        // 1, 4 stays 4.
        c->loops = loops < 0 ? -1 : std::max(1, loops);
        c->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (TweenCore* c = Core()) c->unscaled = unscaledTime;
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (TweenCore* c = Core(); c && !c->started) c->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::SetSnapping(bool snapping) {
    if (TweenCore* c = Core()) c->snapping = snapping;
    return *this;
}

TweenHandle& TweenHandle::SetLink(const Object& owner) {
    if (TweenCore* c = Core()) {
        // The address serves KillTweensOf through Matches, while the life block tells TargetGone
        // when the owner is destroyed. Both are needed, since an address alone cannot show that
        // its object has gone.
        c->linkId = &owner;
        c->link = owner.Life();
    }
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (TweenCore* c = Core()) c->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = Core()) c->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> fn) {
    if (TweenCore* c = Core()) c->onStepComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = Core()) c->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::ChangeValues(const glm::vec3& from, const glm::vec3& to) {
    TweenCore* c = Core();
    // A path runs over its list of points and a sequence over its entries, so neither has a
    // from/to pair to replace.
    if (!c || c->kind == TweenKind::Path || c->kind == TweenKind::Sequence) return *this;
    if (c->kind == TweenKind::Rotation) {
        c->qFrom = EulerToQuat(from);
        c->qTo = EulerToQuat(to);
    } else {
        c->from = glm::vec4(from, 0);
        c->to = glm::vec4(to, 0);
    }
    // The start is now given by the caller, and the end is stored as an absolute value, so an
    // earlier SetRelative must not turn it into an offset.
    c->startSet = true;
    c->relative = false;
    return *this;
}

TweenHandle& TweenHandle::ChangeValues(float from, float to) {
    if (TweenCore* c = Core(); c && c->kind == TweenKind::Float) {
        c->from.x = from;
        c->to.x = to;
        c->startSet = true;
        c->relative = false;
    }
    return *this;
}

// Leaves the start value and startSet as they are, so just the far end of the motion moves.
TweenHandle& TweenHandle::ChangeEndValue(const glm::vec3& to) {
    TweenCore* c = Core();
    if (!c || c->kind == TweenKind::Path || c->kind == TweenKind::Sequence) return *this;
    if (c->kind == TweenKind::Rotation) c->qTo = EulerToQuat(to);
    else c->to = glm::vec4(to, 0);
    c->relative = false;
    return *this;
}

TweenHandle& TweenHandle::ChangeEndValue(float to) {
    if (TweenCore* c = Core(); c && c->kind == TweenKind::Float) {
        c->to.x = to;
        c->relative = false;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (TweenCore* c = Core()) {
        // The jump has to come before Kill, which marks the core Done. The pointer stays usable
        // even if completion callbacks create tweens, because cores have stable addresses and are
        // recycled in OnAnimate, not here.
        if (complete) c->CompleteNow();
        c->Kill();
    }
}

void TweenHandle::Pause() {
    if (TweenCore* c = Core()) c->paused = true;
}

void TweenHandle::Play() {
    if (TweenCore* c = Core()) c->paused = false;
}

// A tween still waiting out its delay counts as playing; just a pause or the end of its life makes
// this false.
bool TweenHandle::IsPlaying() const {
    const TweenCore* c = Core();
    return c && !c->paused;
}

// The delay is left out in both modes: a 0.5 s tween with 3 loops and a 1 s delay gives 1.5, or
// 0.5 without loops. A tween that is no longer live gives 0.
float TweenHandle::Duration(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->duration);
    if (c->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(c->duration * c->loops);
}

float TweenHandle::Elapsed() const {
    const TweenCore* c = Core();
    return c ? static_cast<float>(c->position) : 0;
}

int TweenHandle::CompletedLoops() const {
    const TweenCore* c = Core();
    return c ? static_cast<int>(c->loopsDone) : 0;
}

WaitAwaiter TweenHandle::WaitForCompletion() const {
    // The predicate holds its own copy of the handle, so the wait does not depend on this object,
    // which may be a temporary in a chain. A kill ends the wait just as completion does.
    const TweenHandle self = *this;
    return WaitWhile([self] { return self.IsActive(); });
}

// ---------------------------------------------------------------- sequences

TweenCore* SequenceHandle::Sequence() const {
    TweenCore* c = Core();
    return c && c->kind == TweenKind::Sequence && !c->started ? c : nullptr;
}

SequenceHandle& SequenceHandle::Add(double at, const TweenHandle& tween, bool join) {
    TweenCore* sequence = Sequence();
    TweenCore* child = tween.Core();
    if (!sequence || !child || !sequence->Accepts(*child)) {
        Log::Warning("A tween was not added to a sequence: the sequence has started, or the tween is not a fresh one");
        return *this;
    }
    // A negative time stands for the current end of the timeline. With duration 2 and lastStart
    // 1.5, Append starts at 2, Join at 1.5 and Insert(0.5) at 0.5.
    const double start = join ? sequence->lastStart : at < 0 ? sequence->duration : at;
    sequence->AddChild(start, *child);
    return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) { return Add(-1, tween, false); }
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) { return Add(0, tween, true); }
SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    // Clamped to 0 because Add would read a negative time as an append.
    return Add(std::max(0.0f, at), tween, false);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    // Moves the end but not lastStart, so a Join after an interval still starts with the element
    // placed before it.
    if (TweenCore* s = Sequence()) s->duration += std::max(0.0f, seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (TweenCore* s = Sequence()) s->AddCallback(s->duration, std::move(fn));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> fn) {
    if (TweenCore* s = Sequence()) s->AddCallback(std::max(0.0f, at), std::move(fn));
    return *this;
}

}  // namespace engine
