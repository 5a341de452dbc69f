/*
 * Turns the state of a manual placement phase into finger input queued ahead by frame number. A
 * call plans one gesture at most: it checks that the phase waits for the player and the apply
 * control is showing, holds off while pieces are moving, drags if a swap would gain, and otherwise
 * taps apply. Nothing is remembered between calls, so each plan starts from the scene as it stands
 * at that moment.
 */
#include "app/PlacementDrag.h"

#include <algorithm>
#include <vector>

#include "ammo/Ammo.h"
#include "ammo/BulletCollector.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "camera/MainCamera.h"
#include "framework/GameManager.h"
#include "midgame/AmmoDrager.h"
#include "midgame/MidGame.h"
#include "midgame/MidGameApply.h"
#include "platform/core/SceneObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr int kDragFrames = 24;
constexpr int kSettleFrames = 20;  // the swapped ammo is thrown out and the slot seated again
constexpr int kTapFrames = 4;
constexpr float kApproach = 1.5f;  // world units beside the slot, so the drag reaches no other slot on its way
constexpr float kSettled = 0.01f;  // world units from the stand's pose

// The collected count is clamped to between zero and the list's size before it bounds the loop. On
// equal values the earlier ammo stays the choice.
Ammo* StrongestDraggable(const BulletCollector& collector) {
    Ammo* best = nullptr;
    const size_t count = std::min(static_cast<size_t>(std::max(collector.CollectedCount(), 0)), collector.Ammos().size());
    for (size_t i = 0; i < count; ++i) {
        Ammo* ammo = collector.Ammos()[i].get();
        const AmmoDrager* drager = ammo ? ammo->GetComponent<AmmoDrager>() : nullptr;
        if (!drager || !drager->canDrag || !ammo->gameObject().activeInHierarchy()) continue;
        if (!best || ammo->Value() > best->Value()) best = ammo;
    }
    return best;
}

// Only the first `ammoRepeat` entries count as live, cut short if the list holds fewer.
Ammo* WeakestLive(const Magazine& magazine) {
    std::vector<Ammo*> live;
    for (int i = 0; i < magazine.ammoRepeat && i < static_cast<int>(magazine.Ammos().size()); ++i)
        live.push_back(magazine.Ammos()[static_cast<size_t>(i)].get());
    return MidGame::LowestAmmo(live);
}

glm::vec2 Screen(const engine::Camera& camera, const glm::vec3& world) {
    return glm::vec2(camera.WorldToScreenPoint(world));
}

// The guns and magazines are still on their way onto the collector's stand.
bool StandMoving(const MidGame& phase) {
    const BulletCollector* collector = phase.bulletCollector.get();
    const engine::Transform* pose = collector ? collector->Mag1() : nullptr;
    return pose && phase.mag1 && glm::distance(phase.mag1->position(), pose->position()) > kSettled;
}

// Null when the group is missing or hidden, which ends the schedule with 0; without the named
// child the group itself is tapped.
engine::SceneObject* ApplyControl(const MidGameApply& apply) {
    engine::SceneObject* group = apply.button.get();
    if (!group || !group->activeInHierarchy()) return nullptr;
    engine::Transform* named = group->transform().Find("Apply Button");
    return named ? &named->gameObject() : group;
}

// Corners 0 and 2 lie diagonally opposite, so their average is the middle of the control.
int TapApply(engine::ScriptedInput& input, int64_t frame, const engine::SceneObject& control) {
    const auto* rect = control.GetComponent<engine::RectTransform>();
    if (!rect) return 0;
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    const glm::vec2 at = glm::vec2(corners[0] + corners[2]) * 0.5f;
    input.Press(frame, at).Release(frame + 1, at);
    return kTapFrames;
}
}  // namespace

int PlacementDrag::Schedule(engine::ScriptedInput& input, int64_t frame) {
    const MidGame* phase = MidGame::Instance.get();
    const auto* game = BaseAssets::GameManager::Instance.get();
    const MidGameApply* apply = MidGameApply::Instance.get();
    if (!phase || !phase->IsActive || !game || game->AutoLocate || !apply) return 0;
    engine::SceneObject* control = ApplyControl(*apply);
    if (!control) return 0;
    const Magazine* magazine = MagazineManager::Instance ? MagazineManager::Instance->Magazine1() : nullptr;
    const BulletCollector* collector = phase->bulletCollector.get();
    const MainCamera* main = MainCamera::Instance.get();
    // Nothing is queued here: positions read now would be stale by the time the finger arrived, so
    // only waiting time is returned.
    if ((magazine && magazine->Replacing()) || StandMoving(*phase)) return kSettleFrames;
    if (magazine && collector && main && main->Cam()) {
        Ammo* ammo = StrongestDraggable(*collector);
        Ammo* slot = WeakestLive(*magazine);
        // Strictly greater: swapping equal values gains nothing and could go on forever instead of
        // reaching the tap.
        if (ammo && slot && ammo->Value() > slot->Value()) {
            const engine::Camera& camera = *main->Cam();
            const glm::vec3 target = slot->transform().position();
            // The side point lies towards the ammo: with the slot at x = 2 and the ammo at x = 5
            // it is at 3.5.
            const glm::vec3 beside = target + glm::vec3(target.x < ammo->transform().position().x ? kApproach : -kApproach, 0, 0);
            const glm::vec2 from = Screen(camera, ammo->transform().position());
            const glm::vec2 side = Screen(camera, beside), to = Screen(camera, target);
            const int half = kDragFrames / 2;
            input.Press(frame, from);
            // With a half of 12, the moves fall on frames +1 to +12 towards the side point and +13
            // to +24 into the slot, so the release at +25 follows the last of them.
            for (int k = 1; k <= half; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(half);
                input.Move(frame + k, glm::mix(from, side, t));
                input.Move(frame + half + k, glm::mix(side, to, t));
            }
            input.Release(frame + kDragFrames + 1);
            return kDragFrames + kSettleFrames;
        }
    }
    return TapApply(input, frame, *control);
}
