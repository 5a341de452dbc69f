#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "weapons/ICollectable.h"
#include "weapons/IDamageable.h"
#include "weapons/ObstacleParent.h"

class ScaleAnimation;

// A gate across the road with a kind and a signed value. Shots raise the value (up to the level's limit
// for the kind); the runner passing through applies it to the weapon or pays it as money.
class Gate : public ObstacleParent, public IDamageable, public ICollectable {
public:
    enum class Spec : int32_t { Damage = 0, FireRate = 1, Income = 2, Money = 3, Range = 4 };

    engine::Event<Gate&> CheckChanges;
    Spec spec = Spec::Damage;
    float value = 0;
    int addition = 1;
    bool multiplyValueWithDamage = false;
    engine::Ref<ScaleAnimation> scaleDown;

    float Value() const { return value; }
    float Addition() const { return static_cast<float>(addition); }
    std::string Header() const;
    static const char* SpecName(Spec spec);

    void Validate() override;
    void OnStart() override;
    void TakeDamage(float damage) override;
    void Collect() override;

private:
    float CapByKind(float v) const;
    void Apply();
};
