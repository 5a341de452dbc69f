/*
 * Works out the level's limits on request from content values and the upgrade levels in the
 * record. Gun damage, fire rate and range rise with the gate level by one shared amount, bullet
 * damage with the bullet capacity level by its own. Nothing is cached, so an upgrade counts from
 * the next call.
 */
#include "framework/LevelScript.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "services/QVManager.h"

namespace BaseAssets {

ENGINE_COMPONENT(LevelScript, "LevelScript") {
    t.Field("_gunDamageLimit", &LevelScript::_gunDamageLimit)
        .Field("_bulletDamageLimit", &LevelScript::_bulletDamageLimit)
        .Field("_fireRateLimit", &LevelScript::_fireRateLimit)
        .Field("_rangeLimit", &LevelScript::_rangeLimit)
        .Field("_bulletDamageLimitIncreaseAmountPerLevel", &LevelScript::_bulletDamageLimitIncreaseAmountPerLevel)
        .Field("_gateLimitIncreaseAmountPerLevel", &LevelScript::_gateLimitIncreaseAmountPerLevel);
}

namespace {
// A large finite number, so callers can compare with it as with a real limit.
constexpr float kNoLimit = 100000;
bool Limited() { return Quorvex::GameUtils::QVManager::IsPlayerSample("Limit"); }
// With 5 per level and gate level 3 this is 15, so a base of 20 becomes 35.
float GateRaise(float perLevel) { return perLevel * static_cast<float>(BA::SaveData.gateLevel); }
}  // namespace

void LevelScript::OnCreate() { Instance = this; }
void LevelScript::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

float LevelScript::GunDamageLimit() const {
    return Limited() ? _gunDamageLimit + GateRaise(_gateLimitIncreaseAmountPerLevel) : kNoLimit;
}
float LevelScript::FireRateLimit() const {
    return Limited() ? _fireRateLimit + GateRaise(_gateLimitIncreaseAmountPerLevel) : kNoLimit;
}
float LevelScript::RangeLimit() const {
    return Limited() ? _rangeLimit + GateRaise(_gateLimitIncreaseAmountPerLevel) : kNoLimit;
}
float LevelScript::BulletDamageLimit() const {
    return Limited() ? _bulletDamageLimit + _bulletDamageLimitIncreaseAmountPerLevel *
                                                static_cast<float>(BA::SaveData.bulletCapacityLevel)
                     : kNoLimit;
}

// Sends no event, unlike the gate upgrade below.
void LevelScript::UpgradeBulletCapacityLevel() { BA::SaveData.bulletCapacityLevel += 1; }
void LevelScript::UpgradeGateCapacityLevel() {
    BA::SaveData.gateLevel += 1;
    // Invoked after the level is raised, so listeners that ask for a limit get the new one.
    OnGateLevelChange.Invoke();
}

}  // namespace BaseAssets
