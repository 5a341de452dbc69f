#pragma once
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace engine {

class ParticleSystem;

// Draws the particles of the ParticleSystem on the same object as camera-facing quads: one instance of
// a shared quad per particle, so the renderer batches a whole system into instanced draw calls. Its
// first material (unlit and transparent suits; default: a soft round dot) is tinted by each particle's
// colour. A particle system adds one of these to its object when it has none.
class ParticleSystemRenderer : public Renderer {
public:
    float sizeScale = 1;

    // With room for its material, so that a pooled effect that is given one when first played allocates nothing.
    ParticleSystemRenderer() { sharedMaterials_.reserve(1); }

    Mesh* DrawMesh() override;
    void Submit(const Camera& camera, DrawQueue& queue) override;
    // The material drawn when none is set: unlit, transparent, a white dot that fades at its rim.
    static Material* DefaultMaterial();

private:
    Ref<ParticleSystem> system_;
};

}  // namespace engine
