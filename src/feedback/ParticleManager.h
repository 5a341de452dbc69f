#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/ParticleSystem.h"
#include "platform/content/Template.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The level's particle effects, each a pool of copies of its template used in turn.
class ParticleManager : public engine::Component {
public:
    enum class ParticleType : int32_t {
        BulletHit = 0,
        DirectionalMoney,
        EvolutionBulletCollect,
        GunEvolve,
        BulletEvolve
    };
    struct ParticleClass {
        std::string name;
        ParticleType particleType = ParticleType::BulletHit;
        engine::Template* particleTemplate = nullptr;
        int32_t poolCount = 0;
        std::vector<engine::Ref<engine::ParticleSystem>> particles;
        int32_t i = 0;  // the copy used next
    };

    static inline ParticleManager* scr = nullptr;
    std::vector<ParticleClass> particleClasses;

    // Restarts the next copy of the effect at the position (and rotation); with a parent the copy moves
    // under it, keeping its place in the world, and stays there.
    void PlayParticle(ParticleType particleType, const glm::vec3& worldPosition, engine::Transform* parent = nullptr);
    void PlayParticle(ParticleType particleType, const glm::vec3& worldPosition, const glm::quat& worldRotation,
                      engine::Transform* parent = nullptr);
    ParticleClass* GetParticleClass(ParticleType particleType);

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::ParticleSystem* Next(ParticleType particleType);
};
