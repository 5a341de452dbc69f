#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace engine {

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
