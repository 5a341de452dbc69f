#include "midgame/TutorialHand.h"

#include <algorithm>

#include "ammo/Ammo.h"
#include "ammo/BulletCollector.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "camera/MainCamera.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

ENGINE_COMPONENT(TutorialHand, "TutorialHand") { t.Field("offset", &TutorialHand::offset); }

namespace {
constexpr float kSlideSeconds = 1;

Magazine* FirstMagazine() { return MagazineManager::Instance ? MagazineManager::Instance->Magazine1() : nullptr; }
}  // namespace

void TutorialHand::Activate(BulletCollector* bulletCollector) {
    collector = bulletCollector;
    ammoIndex = 0;
    if (PairCount() == 0) return;
    transform().SetPosition(ScreenPoint(CollectedAmmo(0)));
    Play();
}

// Only the pairs that exist on both sides: the row may hold fewer slots than bullets reached it, and only the
// magazine's live slots take a dragged ammo.
int TutorialHand::PairCount() const {
    const Magazine* magazine = FirstMagazine();
    if (!collector || !magazine) return 0;
    const int live = std::min(magazine->ammoRepeat, static_cast<int>(magazine->Ammos().size()));
    return std::max(0, std::min({collector->CollectedCount(), static_cast<int>(collector->Ammos().size()), live}));
}

engine::Transform* TutorialHand::CollectedAmmo(int index) const {
    const Ammo* ammo = collector->Ammos()[static_cast<size_t>(index)].get();
    return ammo ? &ammo->transform() : nullptr;
}

engine::Transform* TutorialHand::MagazineSlot(int index) const {
    const Ammo* ammo = FirstMagazine()->Ammos()[static_cast<size_t>(index)].get();
    return ammo ? &ammo->transform() : nullptr;
}

glm::vec3 TutorialHand::ScreenPoint(const engine::Transform* world) const {
    const MainCamera* main = MainCamera::Instance.get();
    if (!world || !main || !main->Cam()) return transform().position();
    const glm::vec3 screen = main->Cam()->WorldToScreenPoint(world->position());
    return {screen.x + offset.x, screen.y + offset.y, offset.z};
}

// Each slide starts from where the pair's ammo is now, so the hand follows objects that have moved.
void TutorialHand::Play() {
    const int pairs = PairCount();
    if (pairs == 0) return;
    ammoIndex %= pairs;
    transform().SetPosition(ScreenPoint(CollectedAmmo(ammoIndex)));
    engine::Ref<TutorialHand> self(this);
    slide_ = engine::Tween::Move(transform(), ScreenPoint(MagazineSlot(ammoIndex)), kSlideSeconds).OnComplete([self] {
        if (!self) return;
        ++self->ammoIndex;
        self->Play();
    });
}

void TutorialHand::OnDisable() { slide_.Kill(); }
