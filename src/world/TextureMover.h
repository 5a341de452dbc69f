#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// Scrolls the main texture of its renderer's own material.
class TextureMover : public engine::Component {
public:
    engine::Ref<engine::Renderer> rndr;
    int materialIndex = 0;  // kept for content; the first material is the one that scrolls
    glm::vec2 movement{0};  // texture units per second
    engine::Material* mat = nullptr;

    void OnStart() override;
    void OnUpdate() override;
};
