#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, FixedStep, Until, EndOfFrame, Child };
    Kind kind = Kind::None;
    double until = 0;   // Seconds / RealSeconds: resume when the clock reaches this
    int64_t frame = 0;  // the frame in which the wait began; nothing resumes in that frame
    std::function<bool()> predicate;
    uint64_t child = 0;  // Child: the routine being waited for
};

// Coroutine frames of routines, kept by size once they end and handed to the next routine of that size, so
// starting routines in the steady state of a run takes nothing from the heap. Routines run on the game thread.
class RoutineFrames {
public:
    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};

// A timed routine: a C++20 coroutine started by Component::StartRoutine and resumed by the engine.
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::Wait(0.5f); } }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        uint64_t id = 0;
        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = other.handle_;
            other.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // co_await on a routine runs it as a child and resumes when it ends (it shares the parent's host).
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(float seconds);          // scaled time
WaitAwaiter WaitRealtime(float seconds);  // unscaled time
WaitAwaiter NextFrame();
WaitAwaiter WaitFixed();  // after the next physics step
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter WaitEndOfFrame();

}  // namespace engine
