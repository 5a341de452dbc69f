#pragma once
#include <string>

#include "endgame/EndGameObject.h"
#include "platform/core/Ref.h"
#include "weapons/IDamageable.h"

namespace engine {
class Animation;
class Rigidbody;
class SceneObject;
class Text;
}  // namespace engine
class CollectableMoney;

// A block of the end-game field: shows its health, pops at each hit and breaks into pieces and a coin.
class Block : public EndGameObject, public IDamageable {
public:
    float value = 0;
    float baseValue = 0;
    engine::Ref<engine::Text> textMesh;
    engine::Ref<engine::Animation> popUp;
    engine::Ref<engine::SceneObject> pieced;
    engine::Ref<CollectableMoney> collectableMoney;
    engine::Ref<engine::Rigidbody> collectableMoneyRb;
    int popIndex = 0;

    void Init(int value) override;
    void TakeDamage(float damage) override;
    void Break();
    void UpdateText();

    // A health or damage figure as the field shows it: one decimal at most, no trailing zeros (12, 12.5).
    static std::string RoundedText(float figure);
};
