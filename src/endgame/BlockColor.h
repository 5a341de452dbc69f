#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class Block;

// Paints a block by the health it was created with, so the field reads harder the further it goes.
// Blocks of one band share one material.
class BlockColor : public engine::Component {
public:
    struct Band {
        int health = 0;  // the least health that takes this material
        engine::Material* material = nullptr;
    };

    std::vector<Band> bands;  // by rising health
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void OnStart() override;
    // The material of the highest band at or below `health`; the first band below them all.
    engine::Material* MaterialFor(float health) const;
};
