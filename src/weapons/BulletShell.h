#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
}  // namespace engine

// One look of a bullet, magazine slot or road bullet, standing for the values in [Range.x, Range.y).
class BulletShell : public engine::Component {
public:
    glm::vec2 _range{0, 1};
    engine::Ref<engine::Renderer> _rndr;
    engine::Material* _imitateMaterial = nullptr;                 // the grey stand-in
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;  // trails played when flying

    const glm::vec2& Range() const { return _range; }
    engine::Material* GetMaterial() const;

    void Init();
    void Activate(bool inMagazine);
    void Deactivate(bool inMagazine);
    bool InsideRange(float rangeValue) const { return _range.x <= rangeValue && rangeValue < _range.y; }
    void BecomeGrey();
    void BackToOriginal();
    void ChangeLayer(int layerIndex);

private:
    std::vector<engine::Material*> _tempArray;
    std::vector<engine::Material*> _imitateArray;
};
