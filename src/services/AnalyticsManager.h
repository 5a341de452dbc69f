#pragma once
#include <string>

#include "platform/core/Component.h"

// The game's progression analytics: a start event when a level's menu opens and a complete event when it
// is won, named "Level" and the level's number.
class AnalyticsManager : public engine::Component {
public:
    void Init();
    void CheckAnalyticsSettings(const std::string& gameKey, const std::string& secretKey, const std::string& platform);
    void OnGameStarted();
    void OnGameWon();
    void OnGameLost();
    static std::string ProgressionName(int levelNumber);

    void OnStart() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    bool subscribed_ = false;
};
