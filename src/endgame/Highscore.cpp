/*
 * Places the best-score marker along the end-game road and writes the score on it. Placement runs
 * once by itself, a frame after start, and can be repeated through the registered Place method. It
 * depends on EndGame having its part and on that part having found its road; until then Place
 * leaves the marker as it is.
 */
#include "endgame/Highscore.h"

#include "endgame/EndGame.h"
#include "endgame/EndGamePart.h"
#include "framework/BA.h"
#include "platform/anim/Animation.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "world/RoadObject.h"

ENGINE_COMPONENT(Highscore, "Highscore") {
    t.Field("anim", &Highscore::anim)
        .Field("scoreText", &Highscore::scoreText)
        .Field("previousHighScorePosition", &Highscore::previousHighScorePosition)
        .Field("previousHighScoreRotation", &Highscore::previousHighScoreRotation)
        .Method("Place", &Highscore::Place);
}

void Highscore::OnCreate() { instance_ = this; }

void Highscore::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// By the next frame the field exists.
void Highscore::OnStart() { StartRoutine(PlaceNextFrame()); }

engine::Routine Highscore::PlaceNextFrame() {
    co_await engine::NextFrame();
    Place(false);
}

// A level without a field has nowhere to put the marker.
void Highscore::Place(bool) {
    const EndGame* endGame = EndGame::Instance().get();
    const EndGamePart* part = endGame ? endGame->Part() : nullptr;
    if (!part || !part->roadObject) return;
    const float best = BaseAssets::BA::SaveData.highScore;
    // The score is a distance from the field's start: zStart 200 and a best of 12.5 give z 212.5,
    // before the authored offset is added.
    transform().SetPosition(glm::vec3(0, 0, part->roadObject->zStart + best) + previousHighScorePosition);
    transform().SetLocalEulerAngles(previousHighScoreRotation);
    // Shown as hundredths of a unit, so 12.5 is passed on as 1250.
    if (scoreText) scoreText->SetText(Utils::LimitedFloatWithDot(best * 100, 0, true));
    if (anim) anim->Play();
}
