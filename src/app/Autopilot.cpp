#include "app/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/FrontEnds.h"
#include "app/PlacementDrag.h"
#include "app/RewardedChoice.h"
#include "economy/ValueManager.h"
#include "framework/BA.h"
#include "framework/PanelManager.h"
#include "framework/UpgradeButton.h"
#include "framework/UpgradeData.h"
#include "framework/UpgradeManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "runner/PlayerManager.h"

using BaseAssets::BA;
using BaseAssets::PanelManager;
using BaseAssets::PanelType;

namespace {
constexpr int kTapFrames = 4;           // press, release, and a moment for the interface to answer
constexpr int kLeaveFrames = 60;        // after tapping continue, the screen fades out and the level reloads
constexpr int kDecisionFrames = 3;      // the lane is chosen again this often
constexpr float kPixelsPerUnit = 50;    // drag per world unit of sideways error, on a 720-pixel-wide screen
constexpr float kMaxDragPerFrame = 60;  // pixels
constexpr float kEdge = 40;             // the finger lets go and takes hold again this close to an edge

// The controls that leave an end panel, in the order they are tried (the decline of an offer comes first,
// so no video is asked for).
constexpr std::array<std::string_view, 3> kContinueControls = {"No Thanks", "Continue", "Next"};

engine::SceneObject* FindShown(engine::Transform& under, std::string_view name) {
    for (engine::Transform* child : under.children()) {
        engine::SceneObject& o = child->gameObject();
        if (!o.activeSelf()) continue;
        if (o.name() == name) return &o;
        if (engine::SceneObject* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

engine::SceneObject* ShownEndPanel() {
    PanelManager* panels = PanelManager::manager.get();
    if (!panels) return nullptr;
    for (BaseAssets::PanelTypeHolder* panel : panels->allPanels)
        if ((panel->panelType == PanelType::win || panel->panelType == PanelType::lose) &&
            panel->gameObject().activeInHierarchy())
            return &panel->gameObject();
    return nullptr;
}

float Money() {
    ValueManager* values = ValueManager::Instance.get();
    return values ? values->GetCurrent(Value::Type::Money) : 0;
}

glm::vec2 Middle(const engine::SceneObject& control) {
    glm::vec3 corners[4];
    control.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
}
}  // namespace

Autopilot::Autopilot(engine::ScriptedInput& input) : input_(input) {}

int64_t Autopilot::NextFrame() const { return engine::Time::frameCount() + 1; }

void Autopilot::Update() {
    if (NextFrame() <= busyUntil_) return;
    if (const RewardedTap offer = ChooseRewarded(); offer.hold) {
        if (offer.control) Tap(*offer.control, kTapFrames);
        return;
    }
    switch (BA::gameStatus) {
        case BA::GameStatus::Start: InMenu(); break;
        case BA::GameStatus::Playing: InRun(); break;
        case BA::GameStatus::Win:
        case BA::GameStatus::Lose: AtEndPanel(); break;
        case BA::GameStatus::Load: LiftFinger(); break;
    }
    if (BA::gameStatus != BA::GameStatus::Start) {
        storeDone_ = false;
        moneyBeforeTap_ = -1;
    }
}

void Autopilot::Tap(const engine::SceneObject& control, int busyFrames) {
    LiftFinger();
    const glm::vec2 at = Middle(control);
    const int64_t frame = NextFrame();
    input_.Press(frame, at).Release(frame + 1, at);
    busyUntil_ = frame + busyFrames;
}

void Autopilot::InMenu() {
    if (!PlayControlReady()) return;
    if (!storeDone_ && BuyCheapestUpgrade()) return;
    storeDone_ = true;
    if (PanelManager* panels = PanelManager::manager.get())
        if (engine::Transform* play = panels->transform().Find("Menu/Play Button")) Tap(play->gameObject(), kTapFrames);
}

// One tap on the cheapest upgrade that money buys now; false when there is none (or the last was refused).
bool Autopilot::BuyCheapestUpgrade() {
    const float money = Money();
    if (moneyBeforeTap_ >= 0 && money >= moneyBeforeTap_) return false;
    BaseAssets::UpgradeManager* store = BaseAssets::UpgradeManager::Instance.get();
    if (!store) return false;
    BaseAssets::UpgradeButton* cheapest = nullptr;
    for (BaseAssets::UpgradeButton* button : store->upgradeButtons) {
        if (!button || !button->data || !button->gameObject().activeInHierarchy()) continue;
        const bool offeredByVideo = button->iconRv && button->iconRv->gameObject().activeSelf();
        if (offeredByVideo || !button->data->afford()) continue;
        if (!cheapest || button->data->cost() < cheapest->data->cost()) cheapest = button;
    }
    if (!cheapest) return false;
    moneyBeforeTap_ = money;
    Tap(cheapest->gameObject(), kTapFrames);
    return true;
}

void Autopilot::InRun() {
    if (const int busy = PlacementDrag::Schedule(input_, NextFrame() + 1); busy > 0) {  // a manual placement
        LiftFinger();
        busyUntil_ = NextFrame() + 1 + busy;
        return;
    }
    if (!scannedRunner_ || scannedRunner_.get() != PlayerManager::Instance.get()) {  // a new level's runner
        scannedRunner_ = PlayerManager::Instance.get();
        sight_.Scan();
        ahead_.reserve(sight_.MostSightings());  // the looks of the run then fill it without growing it
        target_ = 0;
        decisionClock_ = 0;
    }
    RunnerView runner;
    if (!sight_.Runner(runner)) return;
    if (decisionClock_++ % kDecisionFrames == 0) {
        sight_.Look(runner, ahead_);
        target_ = ChooseLane(runner, ahead_, target_);
    }
    Steer(runner.x);
}

// Holds a finger on the screen and drags it by the sideways error; near an edge it lets go and takes
// hold again in the middle, as a thumb does.
void Autopilot::Steer(float runnerX) {
    const float width = static_cast<float>(engine::Screen::width());
    const int64_t frame = NextFrame();
    if (!fingerDown_) {
        finger_ = {width * 0.5f, static_cast<float>(engine::Screen::height()) * 0.4f};
        input_.Press(frame, finger_);
        fingerDown_ = true;
        return;
    }
    const float pixels =
        std::clamp((target_ - runnerX) * kPixelsPerUnit * width / 720.0f, -kMaxDragPerFrame, kMaxDragPerFrame);
    if (std::abs(pixels) < 0.5f) return;
    const float x = finger_.x + pixels;
    if (x < kEdge || x > width - kEdge) {
        LiftFinger();
        return;
    }
    finger_.x = x;
    input_.Move(frame, finger_);
}

void Autopilot::LiftFinger() {
    if (!fingerDown_) return;
    input_.Release(NextFrame());
    fingerDown_ = false;
}

void Autopilot::AtEndPanel() {
    LiftFinger();
    engine::SceneObject* panel = ShownEndPanel();
    if (!panel) return;
    for (std::string_view name : kContinueControls)
        if (engine::SceneObject* control = FindShown(panel->transform(), name)) {
            Tap(*control, kLeaveFrames);
            return;
        }
}
