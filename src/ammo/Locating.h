#pragma once
#include "framework/GameManager.h"

// The automatic placement runs while the runner keeps moving: the scene is not rearranged for it.
inline bool MoveWhileLocating() {
    const auto* game = BaseAssets::GameManager::Instance.get();
    return game && game->MoveWhileLocating();
}
