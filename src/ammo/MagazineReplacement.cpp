// Swapping a collected ammo into a magazine slot during the placement phase.
#include <limits>

#include "ammo/Ammo.h"
#include "ammo/Locating.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

// The slot takes the collected ammo's place and value and the collected ammo the slot's.
void Swap(Ammo& targetAmmo, Ammo& newAmmo) {
    const float targetValue = targetAmmo.Value(), newValue = newAmmo.Value();
    const glm::vec3 targetPosition = targetAmmo.transform().position();
    const glm::vec3 newPosition = newAmmo.transform().position();
    newAmmo.transform().SetPosition(targetPosition);
    newAmmo.SetValue(targetValue);
    targetAmmo.transform().SetPosition(newPosition);
    targetAmmo.SetValue(newValue);
}

}  // namespace

std::pair<bool, Ammo*> Magazine::GetAmmoClosest(const engine::Transform& target) const {
    Ammo* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ammo : ammos) {
        if (!ammo) continue;
        const float distance = glm::distance(ammo->transform().position(), target.position());
        if (distance < nearestDistance) {
            nearest = ammo.get();
            nearestDistance = distance;
        }
    }
    const float reach = MagazineManager::Instance ? MagazineManager::Instance->ReplaceDistance() : 0;
    return {nearest && nearestDistance < reach && !nearest->imitate, nearest};
}

// The placement phase's hand and ammo dragger are told from here once they exist.
void Magazine::ReplaceAmmo(Ammo* targetAmmo, Ammo* newAmmo) {
    if (!targetAmmo || !newAmmo) return;
    replacing_ = true;
    Swap(*targetAmmo, *newAmmo);
    const glm::vec3 ejected = targetAmmo->transform().position() + engine::kForward * 2.0f;
    engine::Tween::Move(newAmmo->transform(), ejected, 0.4f)
        .SetEase(engine::Ease::InCubic)
        .SetLink(*this)
        .OnComplete([this] { replacing_ = false; });
    engine::Tween::LocalMove(targetAmmo->transform(), glm::vec3(0), 0.5f);
    onReplace.Invoke();
}

void Magazine::ReplaceAmmoAuto(Ammo* targetAmmo, Ammo* newAmmo) {
    if (!targetAmmo || !newAmmo) return;
    const glm::vec3 slot = targetAmmo->transform().position();
    engine::Ref<Ammo> target = targetAmmo, fresh = newAmmo;
    auto finish = [this, target, fresh] {
        if (target && fresh) FinishAutoReplacement(*target, *fresh);
    };
    if (MoveWhileLocating()) {
        engine::Tween::Scale(newAmmo->transform(), targetAmmo->transform().localScale(), 0.3f);
        const std::vector<glm::vec3> path{slot - engine::kForward * 2.0f + engine::kRight * 0.4f,
                                          slot - engine::kForward};
        engine::Tween::Path(newAmmo->transform(), path, 0.25f, engine::PathType::CatmullRom, 10)
            .SetLink(*this)
            .OnComplete(finish);
    } else {
        engine::Tween::Move(newAmmo->transform(), slot - engine::kForward, 0.3f).SetLink(*this).OnComplete(finish);
    }
}

void Magazine::FinishAutoReplacement(Ammo& targetAmmo, Ammo& newAmmo) {
    Swap(targetAmmo, newAmmo);
    engine::Tween::LocalMove(targetAmmo.transform(), glm::vec3(0), 0.3f);
    const glm::vec3 ejected = targetAmmo.transform().position() + engine::kForward * 2.0f;
    engine::Tween::Move(newAmmo.transform(), ejected, 0.3f).SetEase(engine::Ease::InCubic);
    BaseAssets::BA::PlayHaptic(BaseAssets::BA::HapticTypes::LightImpact);
}
