#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/ItemValues.h"

namespace engine {
class Material;
}
class Hand;

// Dresses every hand model in the saved glove and supplies the gloves' bonus values.
class GloveManager : public engine::Component {
public:
    static constexpr int32_t rendererIndex = 1;  // the child of a hand model that carries its mesh
    static inline engine::Ref<GloveManager> Instance;

    std::vector<engine::Material*> gloveMaterials;  // glove k's material at k; entry 0 is every hand's first
    std::vector<engine::Ref<Hand>> hands;
    std::vector<ItemValues> gloveBaseValues;  // glove k's bonus at k

    void SetGlove();
    ItemValues GetCurrentGloveBaseValue() const;
    ItemValues GetGloveBaseValue(int index) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void FindHands();
    void Dress(Hand& hand, engine::Material* worn) const;
};
