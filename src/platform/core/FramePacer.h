#pragma once
#include <chrono>
#include <functional>

namespace engine {

// Holds a frame loop to a rate: Wait() returns when the next frame may start. Where vsync already paces
// the frames it never sleeps; where the driver ignores vsync (software drivers, some compositors) it sleeps
// the rest of the frame. A stall is not made up with a burst of frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit FramePacer(
        double framesPerSecond, std::function<Clock::time_point()> now = [] { return Clock::now(); },
        std::function<void(Clock::time_point)> sleepUntil = DefaultSleep);

    void Wait();
    // 0 or less: Wait() returns at once.
    void SetRate(double framesPerSecond);
    // Starts counting afresh (after a pause), so the frame after it is not held back or rushed.
    void Restart();

private:
    static void DefaultSleep(Clock::time_point until);
    Clock::duration interval_{};
    std::function<Clock::time_point()> now_;
    std::function<void(Clock::time_point)> sleepUntil_;
    Clock::time_point next_{};
};

}  // namespace engine
