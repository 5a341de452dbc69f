#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
}

// The conveyor band of a level: where it lies beside the road axis and how fast it runs. Its mesh is built
// with the level.
class BandGenerator : public engine::Component {
public:
    static inline engine::Ref<BandGenerator> Instance;

    float width = 0;
    float thickness = 0;
    engine::Material* material = nullptr;
    glm::vec3 offset{0};
    float bandSpeed = 0;
    bool makeBandStatic = false;

    void OnCreate() override;
    void OnDestroy() override;
};
