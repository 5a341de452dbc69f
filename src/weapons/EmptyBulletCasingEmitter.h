#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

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

    engine::Template* _particleSystem = nullptr;  // the casing effect

    void Emmit();

    void OnCreate() override;

private:
    const engine::ParticleSystem* Prototype() const;
    engine::Routine ReturnLater(engine::ParticleSystem* casing);

    engine::Ref<Magazine> _magazine;
    std::vector<engine::ParticleSystem*> _particles;  // idle
};
