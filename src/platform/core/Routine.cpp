#include "platform/core/Routine.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
constexpr std::size_t kFrameGrain = 64, kFrameClasses = 32;  // frames up to 2 KiB are kept
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* freeFrames[kFrameClasses] = {};
std::size_t framesMade[kFrameClasses] = {};
std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain - 1; }

// Frames come in blocks that double with the number made so far, so a game that keeps starting more routines at
// once than before soon stops reaching the heap. Blocks are never given back, as single frames never were. A size
// in use starts with room for more frames than a level keeps at once.
void MakeFrames(std::size_t c) {
    constexpr std::size_t kFirstBlock = 64, kLargestBlock = 128;
    const std::size_t count = std::clamp(framesMade[c], kFirstBlock, kLargestBlock);
    const std::size_t bytes = (c + 1) * kFrameGrain;
    char* block = static_cast<char*>(::operator new(count * bytes));
    for (std::size_t i = 0; i < count; ++i) {
        auto* f = reinterpret_cast<FreeFrame*>(block + i * bytes);
        f->next = freeFrames[c];
        freeFrames[c] = f;
    }
    framesMade[c] += count;
}
}  // namespace

void* RoutineFrames::Take(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    if (!freeFrames[c]) MakeFrames(c);
    FreeFrame* f = freeFrames[c];
    freeFrames[c] = f->next;
    return f;
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = freeFrames[c];
    freeFrames[c] = f;
}

bool Routine::await_suspend(Handle parent) { return Engine::Get().StartChildRoutine(parent, Release()); }

void WaitAwaiter::await_suspend(Routine::Handle h) {
    wait.frame = Time::frameCount();
    h.promise().wait = std::move(wait);
}

namespace {
WaitAwaiter Make(RoutineWait::Kind kind) {
    WaitAwaiter a;
    a.wait.kind = kind;
    return a;
}
}  // namespace

WaitAwaiter Wait(float seconds) {
    WaitAwaiter a = Make(RoutineWait::Kind::Seconds);
    a.wait.until = Time::timeAsDouble() + seconds;
    return a;
}
WaitAwaiter WaitRealtime(float seconds) {
    WaitAwaiter a = Make(RoutineWait::Kind::RealSeconds);
    a.wait.until = Time::unscaledTimeAsDouble() + seconds;
    return a;
}
WaitAwaiter NextFrame() { return Make(RoutineWait::Kind::NextFrame); }
WaitAwaiter WaitFixed() { return Make(RoutineWait::Kind::FixedStep); }
WaitAwaiter WaitEndOfFrame() { return Make(RoutineWait::Kind::EndOfFrame); }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    WaitAwaiter a = Make(RoutineWait::Kind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace engine
