/*
 * Lays a grid of points over the end-game road piece and puts one block on each. On start the part
 * finds its road and adds a formation, then computes the points, then creates the blocks; each
 * step needs the result of the one before. Sizes and healths come from the EndGame instance, and a
 * block's place in the point list decides its health.
 */
#include "endgame/EndGamePart.h"

#include "endgame/EndGame.h"
#include "endgame/EndGameObject.h"
#include "framework/LevelManager.h"
#include "framework/SettingsData.h"
#include "platform/content/Registry.h"
#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "world/BoxFormation.h"
#include "world/RoadObject.h"

ENGINE_COMPONENT(EndGamePart, "EndGamePart") {}

void EndGamePart::OnStart() {
    roadObject = GetComponent<RoadObject>();
    _formation = gameObject().AddComponent<BoxFormation>();
    MakeCalculations();
    CreateBlocks();
}

// The formation's counts are written here rather than through its SetValues: the rows count from the first
// row's offset on, over whole units of the remaining length.
void EndGamePart::MakeCalculations() {
    const EndGame* endGame = EndGame::Instance().get();
    BoxFormation* formation = _formation.get();
    if (!endGame || !formation) return;
    const float length = roadObject ? roadObject->length : 0;
    // Whole units only: a length of 50.5 with an offset of 10 leaves 40, and a density of 0.5 then
    // gives 20 rows.
    const int usable = static_cast<int>(length - endGame->Offset().z);
    formation->_offset = endGame->Offset();
    formation->_width = static_cast<int>(endGame->Density().x * static_cast<float>(endGame->Width()));
    formation->_length = static_cast<int>(endGame->Density().y * static_cast<float>(usable));
    formation->_density = endGame->Density();
    // Cleared first, so that a repeated call replaces the points instead of appending to them.
    _points.clear();
    for (const glm::vec3& point : formation->EvaluatePoints(true)) _points.push_back(point);
}

void EndGamePart::CreateBlocks() {
    const EndGame* endGame = EndGame::Instance().get();
    // Three points share one health entry, rounded up: 7 points need 3 entries.
    const size_t groups = (_points.size() + 2) / 3;
    if (endGame && (!endGame->_healthList || endGame->_healthList->Ints().size() < groups))
        engine::Log::Err("EndGame: the health list has fewer than the ", groups,
                         " entries its field needs; the last entry fills the rest");
    // Runs even after the error above, since GetHealth copes with a short or missing list.
    for (size_t i = 0; i < _points.size(); ++i) InstantiateBlock(_points[i], static_cast<int>(i));
}

void EndGamePart::InstantiateBlock(const glm::vec3& pos, int index) {
    const EndGame* endGame = EndGame::Instance().get();
    if (!endGame || !endGame->endGameObject) return;
    engine::SceneObject* block = engine::Instantiate(endGame->endGameObject, &transform());
    block->transform().SetLocalPosition(pos);
    // The loop count matters only while the levels are looping; otherwise blocks keep their listed
    // health.
    const BaseAssets::LevelManager* levels = BaseAssets::LevelManager::scr.get();
    const int loops = levels && levels->looped ? levels->loops : 0;
    // Points 0 to 2 take entry 0, points 3 to 5 entry 1. A template without an EndGameObject is
    // still placed but gets no health.
    if (auto* object = block->GetComponent<EndGameObject>()) object->Init(endGame->LoopedHealth(index / 3, loops));
}
