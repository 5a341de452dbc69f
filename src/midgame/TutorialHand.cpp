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

// The slide reads both points again every frame: the row and the magazine are still on their way onto the
// stand when the first slide starts, and a slide aimed at where they were would point at nothing.
void TutorialHand::Play() {
    const int pairs = PairCount();
    if (pairs == 0) return;
    ammoIndex %= pairs;
    const int pair = ammoIndex;
    engine::Ref<TutorialHand> self(this);
    const auto place = [self, pair](float along) {
        if (!self) return;
        const glm::vec3 from = self->ScreenPoint(self->CollectedAmmo(pair));
        self->transform().SetPosition(glm::mix(from, self->ScreenPoint(self->MagazineSlot(pair)), along));
    };
    place(0);
    slide_ = engine::Tween::Float(0, 1, kSlideSeconds, place).OnComplete([self] {
        if (!self) return;
        ++self->ammoIndex;
        self->Play();
    });
}

void TutorialHand::OnDisable() { slide_.Kill(); }
