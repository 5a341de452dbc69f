#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace engine {

// A weak handle to a running tween or sequence. It stays valid to hold and call after the tween has ended:
// calls on a tween that has completed, been killed or lost its target do nothing, and IsActive() says false.
// Setters return the handle so that a tween reads as one chain:
//   Tween::Scale(piece, 1.0f, 0.75f).SetEase(Ease::InBack).OnComplete([this] { Punch(); });
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease, float overshoot = kDefaultOvershoot);  // overshoot: Back eases only
    TweenHandle& SetDelay(float seconds);                                  // once, before the first loop
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);   // -1: endless
    TweenHandle& SetUpdate(bool unscaledTime);       // true: real time, untouched by Time::timeScale
    TweenHandle& SetRelative(bool relative = true);  // the end value is an offset from the start value
    TweenHandle& SetSnapping(bool snapping = true);  // positions, scales and values rounded to whole numbers
    // Kills the tween without callbacks once `owner` is destroyed; for float-to and value tweens whose
    // callbacks reach into an object. KillTweensOf(owner) reaches it too.
    TweenHandle& SetLink(const Object& owner);

    TweenHandle& OnStart(std::function<void()> fn);         // when the delay is over and values are taken
    TweenHandle& OnUpdate(std::function<void()> fn);        // each frame, after the value is applied
    TweenHandle& OnStepComplete(std::function<void()> fn);  // after each loop
    TweenHandle& OnComplete(std::function<void()> fn);      // after the last loop's OnStepComplete

    // New start and end values for what follows (a running loop continues from its current time).
    TweenHandle& ChangeValues(const glm::vec3& from, const glm::vec3& to);
    TweenHandle& ChangeValues(float from, float to);
    TweenHandle& ChangeEndValue(const glm::vec3& to);
    TweenHandle& ChangeEndValue(float to);

    // complete: jump to the end first and raise the completion callbacks.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const { return Core() != nullptr; }
    bool IsPlaying() const;
    float Duration(bool includeLoops = true) const;  // infinite for endless loops with includeLoops
    float Elapsed() const;                           // seconds since the start, delay included
    int CompletedLoops() const;

    // For routines: co_await tween.WaitForCompletion() resumes once the tween is no longer active.
    WaitAwaiter WaitForCompletion() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const = default;

protected:
    friend class Tween;
    friend class SequenceHandle;
    explicit TweenHandle(const TweenCore& core) : index_(core.index), serial_(core.serial) {}
    TweenCore* Core() const;

private:
    uint32_t index_ = 0;
    uint64_t serial_ = 0;
};

// A sequence: tweens and callbacks placed on one timeline, played as one tween. Elements must be fresh
// tweens (not started, not in another sequence) and the sequence must not have started yet.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    SequenceHandle& Append(const TweenHandle& tween);            // at the end of the timeline
    SequenceHandle& Join(const TweenHandle& tween);              // with the element placed last
    SequenceHandle& Insert(float at, const TweenHandle& tween);  // at a time
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float at, std::function<void()> fn);

    // The handle's setters again, so that a chain keeps its type (a sequence ignores SetEase).
    SequenceHandle& SetDelay(float s) { return Chain(&TweenHandle::SetDelay, s); }
    SequenceHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
        TweenHandle::SetLoops(loops, type);
        return *this;
    }
    SequenceHandle& SetUpdate(bool unscaledTime) { return Chain(&TweenHandle::SetUpdate, unscaledTime); }
    SequenceHandle& SetLink(const Object& owner) { return Chain(&TweenHandle::SetLink, owner); }
    SequenceHandle& OnStart(std::function<void()> fn) { return Chain(&TweenHandle::OnStart, std::move(fn)); }
    SequenceHandle& OnUpdate(std::function<void()> fn) { return Chain(&TweenHandle::OnUpdate, std::move(fn)); }
    SequenceHandle& OnStepComplete(std::function<void()> fn) {
        return Chain(&TweenHandle::OnStepComplete, std::move(fn));
    }
    SequenceHandle& OnComplete(std::function<void()> fn) { return Chain(&TweenHandle::OnComplete, std::move(fn)); }

private:
    friend class Tween;
    explicit SequenceHandle(const TweenCore& core) : TweenHandle(core) {}
    template <class M, class A> SequenceHandle& Chain(M method, A&& arg) {
        (this->*method)(std::forward<A>(arg));
        return *this;
    }
    TweenCore* Sequence() const;  // null unless this names a sequence that can still take elements
    SequenceHandle& Add(double at, const TweenHandle& tween, bool join);
};

}  // namespace engine
