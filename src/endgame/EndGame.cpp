/*
 * Finds the road piece that carries the block field, attaches an EndGamePart to it and answers the
 * health lookups for its blocks. The object registers itself on creation and starts the field on
 * start, because the part reads its tuning back through Instance(). The start position is
 * published as a callback for code that does not know this class.
 */
#include "endgame/EndGame.h"

#include <algorithm>
#include <cmath>

#include "endgame/EndGamePart.h"
#include "framework/GameManager.h"
#include "framework/SettingsData.h"
#include "platform/content/Registry.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "world/RoadObject.h"

ENGINE_COMPONENT(EndGame, "EndGame") {
    t.Field("endGameObject", &EndGame::endGameObject)
        .Field("_width", &EndGame::_width)
        .Field("_density", &EndGame::_density)
        .Field("_offset", &EndGame::_offset)
        .Field("_blockHealthIncrease", &EndGame::_blockHealthIncrease)
        .Field("_healthList", &EndGame::_healthList)
        .Field("_loopHealthGrowth", &EndGame::_loopHealthGrowth)
        .Field("_finishLine", &EndGame::_finishLine);
}

void EndGame::OnCreate() { instance_ = this; }

void EndGame::OnStart() { CreateEndGame(); }

void EndGame::OnDestroy() {
    // If a newer EndGame has registered meanwhile, its instance and callback stay in place.
    if (instance_.get() != this) return;
    instance_ = nullptr;
    BaseAssets::GameManager::fieldStartForward = nullptr;
}

void EndGame::CreateEndGame() {
    for (RoadObject* road : engine::FindAll<RoadObject>()) {
        if (road->type != RoadData::Type::EndGame) continue;
        part_ = road->gameObject().AddComponent<EndGamePart>();
        if (_finishLine) _finishLine->transform().SetPosition({0, 0, road->zStart});
        // Captures nothing and looks the part up on each call, so it yields 0 until the part has
        // found its road.
        BaseAssets::GameManager::fieldStartForward = [] {
            EndGamePart* part = instance_ ? instance_->Part() : nullptr;
            return part && part->roadObject ? part->roadObject->zStart : 0.0f;
        };
        return;
    }
}

// An index past the end takes the last entry; a missing or empty list, or a negative index, gives
// 0.
int EndGame::GetHealth(int index) const {
    if (!_healthList || _healthList->Ints().empty() || index < 0) return 0;
    const std::vector<int>& health = _healthList->Ints();
    return health[std::min(static_cast<size_t>(index), health.size() - 1)];
}

// Health 10 with growth 0.5 after 3 loops gives 10 * 2.5 = 25; negative loops count as none.
int EndGame::LoopedHealth(int index, int loops) const {
    const float growth = 1.0f + _loopHealthGrowth * static_cast<float>(std::max(loops, 0));
    return static_cast<int>(std::lround(static_cast<float>(GetHealth(index)) * growth));
}
