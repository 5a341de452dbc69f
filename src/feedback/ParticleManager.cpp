/*
 * Keeps a fixed pool of particle system copies for each effect and plays them in turn, so that
 * playing one creates no new object. OnCreate fills the pools from the classes set in content and
 * publishes the manager through `scr`. Both PlayParticle overloads get a copy from Next, place it,
 * play it and, if asked, move it under a parent.
 */
#include "feedback/ParticleManager.h"

#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using Kind = ParticleManager::ParticleType;
ENGINE_ENUM(Kind, {{"BulletHit", Kind::BulletHit},
                   {"DirectionalMoney", Kind::DirectionalMoney},
                   {"EvolutionBulletCollect", Kind::EvolutionBulletCollect},
                   {"GunEvolve", Kind::GunEvolve},
                   {"BulletEvolve", Kind::BulletEvolve}});
ENGINE_RECORD(ParticleManager::ParticleClass, "ParticleManager.ParticleClass") {
    t.Field("name", &ParticleManager::ParticleClass::name)
        .Field("particleType", &ParticleManager::ParticleClass::particleType)
        .Field("particleTemplate", &ParticleManager::ParticleClass::particleTemplate)
        .Field("poolCount", &ParticleManager::ParticleClass::poolCount);
}
ENGINE_COMPONENT(ParticleManager, "ParticleManager") { t.Field("particleClasses", &ParticleManager::particleClasses); }

namespace {
const char* NameOf(Kind kind) {
    static const char* names[] = {"BulletHit", "DirectionalMoney", "EvolutionBulletCollect", "GunEvolve",
                                  "BulletEvolve"};
    const int i = static_cast<int>(kind);
    // A kind outside the table yields "?" instead of reading past its end. A new kind needs both a
    // name above and a higher bound here.
    return i >= 0 && i < 5 ? names[i] : "?";
}
}  // namespace

void ParticleManager::OnCreate() {
    scr = this;
    engine::SceneObject* holder = engine::SceneObject::Create("Particles", &transform());
    for (ParticleClass& c : particleClasses) {
        c.particles.clear();
        c.i = 0;
        if (!c.particleTemplate) {
            // A class without a template is an error only if it asks for copies; with a poolCount
            // of 0 it is skipped silently.
            if (c.poolCount > 0) engine::Log::Err("Particle class '", c.name, "' has no template");
            continue;
        }
        for (int n = 0; n < c.poolCount; ++n) {
            engine::SceneObject* copy = engine::Instantiate(c.particleTemplate, &holder->transform());
            // A failed copy ends the filling of this class only: it keeps the copies made so far,
            // and the next class still gets its own.
            if (!copy) break;
            auto* ps = copy->GetComponent<engine::ParticleSystem>();
            // The particle system may sit on the template's root or on a child; the root is tried
            // first.
            if (!ps) ps = copy->GetComponentInChildren<engine::ParticleSystem>(true);
            if (!ps) {
                engine::Log::Err("Particle template of '", c.name, "' has no particle system");
                break;
            }
            c.particles.emplace_back(ps);
        }
    }
}

void ParticleManager::OnDestroy() {
    // If another manager has since taken over `scr`, destroying this one must not clear it.
    if (scr == this) scr = nullptr;
}

ParticleManager::ParticleClass* ParticleManager::GetParticleClass(ParticleType particleType) {
    // The first class of a kind wins; a second one with the same particleType is not reached from
    // here.
    for (ParticleClass& c : particleClasses)
        if (c.particleType == particleType) return &c;
    return nullptr;
}

engine::ParticleSystem* ParticleManager::Next(ParticleType particleType) {
    ParticleClass* c = GetParticleClass(particleType);
    if (!c || c->particles.empty()) {  // a content error: every effect the game plays needs copies
        engine::Log::Err("No particle copies for ", NameOf(particleType));
        return nullptr;
    }
    if (c->i < 0 || c->i >= static_cast<int32_t>(c->particles.size())) c->i = 0;
    engine::ParticleSystem* ps = c->particles[static_cast<size_t>(c->i)].get();
    // With 3 copies the calls use 0, 1, 2 and then 0 again, even if that copy is still playing, so
    // poolCount limits how many can overlap. The index moves on before the null check, so a
    // destroyed copy costs one call and does not block the next.
    c->i = (c->i + 1) % static_cast<int32_t>(c->particles.size());
    if (!ps) engine::Log::Err("A copy of ", NameOf(particleType), " was destroyed with the object it was moved under");
    return ps;
}

void ParticleManager::PlayParticle(ParticleType particleType, const glm::vec3& worldPosition,
                                   engine::Transform* parent) {
    engine::ParticleSystem* ps = Next(particleType);
    if (!ps) return;
    ps->transform().SetPosition(worldPosition);
    ps->Play();
    // Nothing here returns the copy to the holder: it stays under this parent until a later call
    // names another, and is destroyed if the parent is.
    if (parent) ps->transform().SetParent(parent, true);
}

void ParticleManager::PlayParticle(ParticleType particleType, const glm::vec3& worldPosition,
                                   const glm::quat& worldRotation, engine::Transform* parent) {
    engine::ParticleSystem* ps = Next(particleType);
    if (!ps) return;
    // The overload without a rotation leaves the copy turned as its last use left it; this one
    // sets both.
    ps->transform().SetPositionAndRotation(worldPosition, worldRotation);
    ps->Play();
    if (parent) ps->transform().SetParent(parent, true);
}
