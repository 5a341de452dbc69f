#include "midgame/MidGame.h"

#include <algorithm>
#include <limits>
#include <span>

#include "ammo/Ammo.h"
#include "ammo/BulletCollector.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "camera/VirtualCameraManager.h"
#include "evolution/EvolutionBar.h"
#include "framework/GameManager.h"
#include "midgame/MidGameApply.h"
#include "midgame/RightHand.h"
#include "midgame/TutorialManager.h"
#include "platform/anim/Animation.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "runner/LeanMovementDirection.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"
#include "weapons/GunManager.h"

using BaseAssets::GameManager;

ENGINE_COMPONENT(MidGame, "MidGame") {
    t.Field("anim", &MidGame::anim)
        .Field("gun1", &MidGame::gun1)
        .Field("gun2", &MidGame::gun2)
        .Field("mag1", &MidGame::mag1)
        .Field("mag2", &MidGame::mag2)
        .Field("rightHand", &MidGame::rightHand)
        .Method("FinishMidGame", &MidGame::FinishMidGame)
        .Method("AnimationEnd", &MidGame::AnimationEnd);
}

namespace {
constexpr float kMovingWait = 0.2f;  // before and after the swaps while the runner keeps moving

const GameManager* Game() { return GameManager::Instance.get(); }
bool MoveWhileLocating() { return Game() && Game()->MoveWhileLocating(); }
bool AutoLocate() { return !Game() || Game()->AutoLocate; }
float LocatingDuration() { return Game() ? Game()->MiniGameLocatingDuration : 0.5f; }
float AutoLocateDelay() { return Game() ? Game()->AutoLocateDelay : 0.1f; }

Magazine* FirstMagazine() { return MagazineManager::Instance ? MagazineManager::Instance->Magazine1() : nullptr; }

SlideMovement* Runner() {
    return PlayerManager::Instance ? PlayerManager::Instance->SlideMovement() : nullptr;
}

void EnableLeaning(engine::Transform* carrier, bool enabled) {
    if (!carrier) return;
    if (auto* lean = carrier->gameObject().GetComponent<LeanMovementDirection>()) lean->SetEnabled(enabled);
}

void TakePose(engine::Transform* carrier, const engine::Transform* pose, float seconds) {
    if (!carrier || !pose) return;
    engine::Tween::Move(*carrier, pose->position(), seconds);
    engine::Tween::Rotate(*carrier, pose->rotation(), seconds);
}

void ShowEvolutionBar(bool shown) {
    if (EvolutionBar::Instance) EvolutionBar::Instance->gameObject().SetActive(shown);
}

std::vector<Ammo*> Raw(const std::vector<engine::Ref<Ammo>>& list) {
    std::vector<Ammo*> out;
    out.reserve(list.size());
    for (const auto& a : list) out.push_back(a.get());
    return out;
}
}  // namespace

void MidGame::OnCreate() { Instance = this; }

void MidGame::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void MidGame::StartMidGame(BulletCollector* collector) {
    bulletCollector = collector;
    IsActive = true;
    if (MagazineManager::Instance) MagazineManager::Instance->MidGameStart();
    if (MoveWhileLocating()) {
        if (SlideMovement* runner = Runner()) runner->forwardSpeed *= 0.5f;
    } else {
        ArrangeStand();
    }
    if (AutoLocate()) {
        StartRoutine(LocateAutomatically());
        return;
    }
    ShowPhaseControls(true);
}

void MidGame::ArrangeStand() {
    const float d = LocatingDuration();
    PlayClip("MidGame");
    if (GunManager::Instance) GunManager::Instance->MidGameStart();
    if (SlideMovement* runner = Runner()) {
        runner->Run(false, false);
        engine::Tween::MoveX(runner->transform(), 0, d);
    }
    if (VirtualCameraManager::Instance)
        VirtualCameraManager::Instance->ChangeType(VirtualCameraManager::CameraType::MidGame);
    ShowEvolutionBar(false);
    if (gun1) gun1OriginalPosition = gun1->localPosition();
    if (gun2) gun2OriginalPosition = gun2->localPosition();
    BulletCollector* stand = bulletCollector.get();
    EnableLeaning(gun1.get(), false);
    TakePose(gun1.get(), stand ? stand->Gun1() : nullptr, d);
    EnableLeaning(gun2.get(), false);
    TakePose(gun2.get(), stand ? stand->Gun2() : nullptr, d);
    TakePose(mag1.get(), stand ? stand->Mag1() : nullptr, d);
    TakePose(mag2.get(), stand ? stand->Mag2() : nullptr, d);
}

void MidGame::PlayClip(const char* clip) {
    if (!anim || !anim->Play(clip)) return;
    if (engine::AnimationState* state = anim->State(clip)) state->speed /= LocatingDuration();
}

void MidGame::ShowPhaseControls(bool shown) {
    if (rightHand) rightHand->gameObject().SetActive(shown);
    if (shown && MidGameApply::Instance) MidGameApply::Instance->Show();
}

engine::Routine MidGame::LocateAutomatically() {
    Magazine* magazine = FirstMagazine();
    std::vector<Swap> swaps;
    if (magazine && bulletCollector) {
        std::vector<Ammo*> slots;
        for (const auto& a : magazine->Ammos())
            if (a && !a->imitate) slots.push_back(a.get());
        swaps = Pairs(slots, Raw(bulletCollector->Ammos()), bulletCollector->CollectedCount());
    }
    const float wait = MoveWhileLocating() ? kMovingWait : LocatingDuration();
    co_await engine::Wait(wait);
    for (const Swap& swap : swaps) {
        if (magazine) magazine->ReplaceAmmoAuto(swap.first, swap.second);
        co_await engine::Wait(AutoLocateDelay());
    }
    co_await engine::Wait(wait);
    FinishMidGame();
}

void MidGame::FinishMidGame() {
    if (MagazineManager::Instance) MagazineManager::Instance->MidGameEnd();
    if (MoveWhileLocating()) {
        if (SlideMovement* runner = Runner()) runner->forwardSpeed *= 2;
    } else {
        LeaveStand();
    }
    IsActive = false;
    if (TutorialManager::Instance) TutorialManager::Instance->CloseTutorial();
    std::vector<float> values;
    if (Magazine* magazine = FirstMagazine())
        for (int i = 0; i < magazine->ammoRepeat && i < static_cast<int>(magazine->Ammos().size()); ++i)
            if (Ammo* slot = magazine->Ammos()[static_cast<size_t>(i)].get()) values.push_back(slot->Value());
    engine::EventStream::Emit("collector_leave", {{"magazine", std::span<const float>(values)}});
}

void MidGame::LeaveStand() {
    const float d = LocatingDuration();
    PlayClip("Game");
    if (rightHand) rightHand->gameObject().SetActive(false);
    if (GunManager::Instance) GunManager::Instance->MidGameEnd();
    if (SlideMovement* runner = Runner()) runner->Run(true, true);
    if (VirtualCameraManager::Instance)
        VirtualCameraManager::Instance->ChangeType(VirtualCameraManager::CameraType::Game);
    ShowEvolutionBar(true);
    for (auto [carrier, back] : {std::pair{gun1.get(), gun1OriginalPosition}, std::pair{gun2.get(), gun2OriginalPosition}}) {
        if (!carrier) continue;
        engine::Tween::LocalMove(*carrier, back, d);
        engine::Tween::LocalRotate(*carrier, glm::quat(1, 0, 0, 0), d);
    }
    StartRoutine(EnableLeaningAfter(d));
}

engine::Routine MidGame::EnableLeaningAfter(float seconds) {
    co_await engine::Wait(seconds);
    EnableLeaning(gun1.get(), true);
    EnableLeaning(gun2.get(), true);
}

void MidGame::AnimationEnd() { IsActive = false; }
