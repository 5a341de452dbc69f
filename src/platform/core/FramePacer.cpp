#include "platform/core/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(double framesPerSecond, std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : interval_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      now_(std::move(now)),
      sleepUntil_(std::move(sleepUntil)) {
    Restart();
}

void FramePacer::DefaultSleep(Clock::time_point until) { std::this_thread::sleep_until(until); }

void FramePacer::Restart() { next_ = now_() + interval_; }

void FramePacer::Wait() {
    const Clock::time_point now = now_();
    if (now < next_) sleepUntil_(next_);
    next_ = std::max(next_, now) + interval_;
}

}  // namespace engine
