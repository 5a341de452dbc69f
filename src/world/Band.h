#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class BandGenerator;
class RoadGenerator;

// The running belt: scrolls its texture at the band speed and tells where the band starts and ends.
class Band : public engine::Component {
public:
    static inline engine::Ref<Band> Instance;

    float BandStart() const;
    float BandEnd() const;
    glm::vec3 BandPosition() const;
    BandGenerator* Generator() const { return bandGenerator_.get(); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Renderer> renderer_;
    engine::Material* material_ = nullptr;
    engine::Ref<RoadGenerator> roadGenerator_;
    engine::Ref<BandGenerator> bandGenerator_;
};
