#include "weapons/EmptyBulletCasingEmitter.h"

#include <memory>

#include "ammo/Ammo.h"
#include "ammo/Magazine.h"
#include "framework/BA.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/content/Registry.h"
#include "platform/content/Template.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "weapons/BulletShell.h"

using BaseAssets::BA;

ENGINE_COMPONENT(EmptyBulletCasingEmitter, "EmptyBulletCasingEmitter") {
    t.Field("_particleSystem", &EmptyBulletCasingEmitter::_particleSystem)
        .Method("Emmit", &EmptyBulletCasingEmitter::Emmit);
}

void EmptyBulletCasingEmitter::OnCreate() {
    _magazine = GetComponent<Magazine>();
    if (const engine::ParticleSystem* prototype = Prototype()) {
        BA::CreatePool(prototype, kPoolCount, &gameObject(), _particles);
        MakeReserve(*prototype);
    }
}

// The reserve is made from a copy of the prototype with a seed of its own, so that making it draws nothing from
// the game's random numbers: a casing taken from it draws its seed when first thrown, where a casing made then
// would have drawn it, and every later draw of the run stays the same.
void EmptyBulletCasingEmitter::MakeReserve(const engine::ParticleSystem& prototype) {
    std::unique_ptr<engine::SceneObject> seeded(engine::CloneDetached(prototype.gameObject()));
    auto* copy = seeded->GetComponent<engine::ParticleSystem>();
    if (!copy) return;
    copy->seed = 1;
    _reserve.reserve(kReserveCount);
    BA::CreatePool(static_cast<const engine::ParticleSystem*>(copy), kReserveCount, &gameObject(), _reserve);
}

engine::ParticleSystem* EmptyBulletCasingEmitter::TakeCasing(const engine::ParticleSystem* prototype) {
    if (!_particles.empty()) return BA::GetPoolObject(_particles);
    if (_reserve.empty()) return BA::GetPoolObjectSafe(prototype, &gameObject(), _particles);
    engine::ParticleSystem* casing = _reserve.back();
    _reserve.pop_back();
    casing->Reseed(engine::Random::rng().NextU32());
    return casing;
}

const engine::ParticleSystem* EmptyBulletCasingEmitter::Prototype() const {
    return _particleSystem && _particleSystem->root() ? _particleSystem->root()->GetComponent<engine::ParticleSystem>()
                                                      : nullptr;
}

// The slot fired last: the magazine has already moved its index on. After a full turn that is the last
// live slot, whatever the number of slots.
void EmptyBulletCasingEmitter::Emmit() {
    const engine::ParticleSystem* prototype = Prototype();
    if (!_magazine || !prototype) return;
    const int index = _magazine->BulletIndex() == 0 ? _magazine->ammoRepeat - 1 : _magazine->BulletIndex() - 1;
    if (index < 0 || index >= static_cast<int>(_magazine->Ammos().size())) return;
    const Ammo* ammo = _magazine->Ammos()[static_cast<size_t>(index)].get();
    const BulletShell* shell = ammo ? ammo->CurrentShell() : nullptr;
    engine::ParticleSystem* casing = TakeCasing(prototype);
    if (!casing) return;
    if (auto* renderer = casing->GetComponent<engine::ParticleSystemRenderer>();
        renderer && shell && shell->GetMaterial() && renderer->sharedMaterial() != shell->GetMaterial())
        renderer->SetSharedMaterial(shell->GetMaterial());
    StartRoutine(ReturnLater(casing));
    casing->Play();
}

engine::Routine EmptyBulletCasingEmitter::ReturnLater(engine::ParticleSystem* casing) {
    co_await engine::Wait(kCasingLife);
    BA::PutPoolObject(casing, _particles);
}
