#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace BaseAssets {

// Orchestrates one run: starts it on play, ends it at the finish, records the distance reached.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> Instance;

    float winDelay = 0;
    float loseDelay = 0;
    int BlockEarnMultiplier = 0;
    bool AnimateWhileAcivatingAll = true;
    float MiniGameLocatingDuration = 0.5f;
    bool AutoLocate = true;
    bool ContinueMoving = true;
    float AutoLocateDelay = 0.1f;

    bool MoveWhileLocating() const { return AutoLocate && ContinueMoving; }
    static bool FylingPieces();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();
    void Win();
    void Lose();
    // Records the distance `runnerZ - fieldStartZ` as the best score when it is higher.
    void Finish();

    // Where the runner is and where the end-game field starts, along the forward axis; the runner and the
    // block field set these when they exist.
    static inline std::function<float()> runnerForward;
    static inline std::function<float()> fieldStartForward;
};

}  // namespace BaseAssets
