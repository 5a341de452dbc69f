/*
 * Keeps the base limits that content sets apart from the limits in force, which the const methods
 * compute from them. Instance leads to the current level's copy, while the change event is static
 * and so does not depend on one instance.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace BaseAssets {

// The level's value limits, raised by the bullet capacity and gate levels for players in the "Limit" sample.
class LevelScript : public engine::Component {
public:
    // Null while no level has set it, so check before use.
    static inline engine::Ref<LevelScript> Instance;
    static inline engine::Event<> OnGateLevelChange;

    // Base values without upgrades or the sample test; use GunDamageLimit and its siblings for the
    // limit in force.
    float _gunDamageLimit = 0, _bulletDamageLimit = 0, _fireRateLimit = 0, _rangeLimit = 0;
    float _bulletDamageLimitIncreaseAmountPerLevel = 0;
    // Shared by gun damage, fire rate and range.
    float _gateLimitIncreaseAmountPerLevel = 0;

    float BulletDamageLimitIncreaseAmountPerLevel() const { return _bulletDamageLimitIncreaseAmountPerLevel; }
    void SetBulletDamageLimitIncreaseAmountPerLevel(float v) { _bulletDamageLimitIncreaseAmountPerLevel = v; }
    float GateLimitIncreaseAmountPerLevel() const { return _gateLimitIncreaseAmountPerLevel; }
    void SetGateLimitIncreaseAmountPerLevel(float v) { _gateLimitIncreaseAmountPerLevel = v; }

    float GunDamageLimit() const;
    float BulletDamageLimit() const;
    float FireRateLimit() const;
    float RangeLimit() const;
    void UpgradeBulletCapacityLevel();
    void UpgradeGateCapacityLevel();

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace BaseAssets
