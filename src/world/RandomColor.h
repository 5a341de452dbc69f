#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Paints each material of its renderer with a colour picked at random from the list.
class RandomColor : public engine::Component {
public:
    std::vector<engine::Color> colors;
    engine::Ref<engine::Renderer> _rndr;
    std::vector<engine::Material*> _mats;

    void OnStart() override;
};
