#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/ItemManager.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine
class Magazine;

// Throws out an empty casing coloured like the slot just fired; the magazine's load clip calls Emmit.
class EmptyBulletCasingEmitter : public engine::Component {
public:
    static constexpr int kPoolCount = 10;
    static constexpr float kCasingLife = 5;
    // Made up front as well, so that even the fastest fire finds a casing idle within a casing's life.
    static constexpr int kReserveCount =
        static_cast<int>(kCasingLife / ItemManager::kShortestFireInterval) + 2 - kPoolCount;

    engine::Template* _particleSystem = nullptr;  // the casing effect

    void Emmit();

    void OnCreate() override;

private:
    const engine::ParticleSystem* Prototype() const;
    void MakeReserve(const engine::ParticleSystem& prototype);
    engine::ParticleSystem* TakeCasing(const engine::ParticleSystem* prototype);
    engine::Routine ReturnLater(engine::ParticleSystem* casing);

    engine::Ref<Magazine> _magazine;
    std::vector<engine::ParticleSystem*> _particles;  // idle
    std::vector<engine::ParticleSystem*> _reserve;    // never used yet, their random numbers still to be drawn
};
