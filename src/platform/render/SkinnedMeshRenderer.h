#pragma once
#include <memory>
#include <vector>

#include "platform/render/AssetPtr.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws its own mesh with blend-shape weights (0..100 per shape) applied.
class SkinnedMeshRenderer : public Renderer {
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void SetSharedMesh(Mesh* mesh);
    void SetMesh(std::shared_ptr<Mesh> mesh);
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Mesh* DrawMesh() override;

    std::shared_ptr<Mesh> mesh_;           // content field "mesh"
    std::vector<float> blendShapeWeights;  // content field

private:
    std::shared_ptr<Mesh> deformed_;
    std::vector<float> appliedWeights_;
    const Mesh* appliedSource_ = nullptr;
    uint64_t appliedVersion_ = 0;
};

}  // namespace engine
