#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Graphic;
class Material;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

// The turning preview of the glove on offer.
class GloveStudio : public engine::Component {
public:
    static constexpr float kTurnDegreesPerSecond = 50;
    static inline engine::Ref<GloveStudio> Instance;

    std::vector<engine::Material*> materials;  // glove material by glove index
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    // A preview drawn on the interface instead: these graphics are tinted by the glove's material.
    std::vector<engine::Ref<engine::Graphic>> gloveGraphics;
    engine::Ref<engine::Transform> handParentTransform;
    int32_t _gloveIndex = 0;

    int32_t GloveIndex() const { return _gloveIndex; }
    void SetGloveIndex(int gloveIndex);

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
};
