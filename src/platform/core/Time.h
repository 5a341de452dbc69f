#pragma once
#include <cstdint>

namespace engine {

// The frame clock. The engine writes it; everyone reads it.
class Time {
public:
    // Inside a fixed step this is fixedDeltaTime, as gameplay code expects.
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static int64_t frameCount() { return frameCount_; }
    static double fixedTime() { return fixedTime_; }
    static bool inFixedStep() { return inFixedStep_; }
    // The frame rate the game asks for; the window front end holds its frames to it (0 or less: no limit).
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

private:
    friend class Engine;
    static void Reset();
    static inline float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1, maximumDeltaTime_ = 1.0f / 3.0f;
    static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
    static inline int targetFrameRate_ = 60;
};

}  // namespace engine
