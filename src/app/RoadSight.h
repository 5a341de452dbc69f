#pragma once
#include <vector>

#include "app/LaneChoice.h"
#include "platform/core/Ref.h"

class Gate;
class GateDoubleGun;
class GateMultiShot;
class DamageOnTouch;
class ForceBackOnTouch;
class CollectableMoney;
class HealthScript;
class Block;
namespace engine {
class Component;
}

// The autopilot's eyes: what the level shows on the road (gates and their numbers, hazards, coins, crates,
// the end-game blocks) and what the weapon does, turned into sightings for the lane choice. It reads the
// game's components and changes nothing.
class RoadSight {
public:
    // Finds what the level holds; once per run (coins and pieces that appear later are already there, hidden).
    void Scan();
    // The runner as it is now; false while there is no runner.
    bool Runner(RunnerView& out) const;
    // What is on the road now, with moving hazards where they will be when the runner gets there.
    void Look(const RunnerView& runner, std::vector<Sighting>& out);
    // The most sightings one look can give: one for each thing found by the last scan.
    size_t MostSightings() const;

private:
    struct Mover {
        engine::Ref<engine::Component> hazard;
        float lastX = 0;
        float direction = 1;
    };
    struct Weapon {
        float shotsPerSecond = 0, damage = 1, range = 0;
        bool gunsDoubled = false;
    };
    static Weapon ReadWeapon();
    float HitsBefore(const Weapon& weapon, const RunnerView& runner, float z) const;
    void LookAtGates(const Weapon& weapon, const RunnerView& runner, std::vector<Sighting>& out) const;
    void LookAtHazards(const RunnerView& runner, std::vector<Sighting>& out);
    void LookAtPickups(std::vector<Sighting>& out) const;
    void LookAtBlocks(const RunnerView& runner, std::vector<Sighting>& out) const;
    float HazardX(Mover& mover, float x, float seconds, float& slack);

    float runnerRadius_ = 0.45f;
    std::vector<engine::Ref<Gate>> gates_;
    std::vector<engine::Ref<GateDoubleGun>> doubleGuns_;
    std::vector<engine::Ref<GateMultiShot>> multiShots_;
    std::vector<Mover> hazards_;
    std::vector<engine::Ref<CollectableMoney>> coins_;
    std::vector<engine::Ref<HealthScript>> breakables_;
    std::vector<engine::Ref<Block>> blocks_;
};
