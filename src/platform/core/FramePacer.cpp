/*
 * Keeps a deadline for the next frame, sleeps until it when called early, and then moves it on by
 * one interval.
 */
#include "platform/core/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(double framesPerSecond, std::function<Clock::time_point()> now,
                       std::function<void(Clock::time_point)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {
    SetRate(framesPerSecond);
    Restart();
}

void FramePacer::SetRate(double framesPerSecond) {
    interval_ = framesPerSecond > 0
                    ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))
                    : Clock::duration::zero();
}

void FramePacer::DefaultSleep(Clock::time_point until) { std::this_thread::sleep_until(until); }

void FramePacer::Restart() { next_ = now_() + interval_; }

void FramePacer::Wait() {
    if (interval_ == Clock::duration::zero()) return;
    const Clock::time_point now = now_();
    if (now < next_) sleepUntil_(next_);
    // Counting from the deadline keeps late wake-ups from adding up. With a 10 ms interval and a
    // deadline of 20, arriving at 14 gives 30; arriving at 57 gives 67, dropping the missed
    // frames.
    next_ = std::max(next_, now) + interval_;
}

}  // namespace engine
