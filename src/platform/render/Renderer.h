#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"

namespace engine {

class Camera;
class Mesh;

// Where renderers put what they draw for a camera; copies off screen are dropped here.
class DrawQueue {
public:
    virtual ~DrawQueue() = default;
    // One copy of a sub-mesh with a material; `color` replaces the material's colour for this copy.
    virtual void Add(const Mesh& mesh, int submesh, const Material& material, const glm::mat4& world,
                     const Color& color) = 0;
};

// Base of everything that draws a mesh with materials. Material i draws sub-mesh i.
class Renderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Material* sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].get(); }
    void SetSharedMaterial(Material* material);
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    int materialCount() const { return static_cast<int>(sharedMaterials_.size()); }

    // The renderer's own instance of its first material, made from the shared one on first use; changing it
    // changes only this renderer.
    Material* material();
    std::vector<Material*> materials();  // own instances of all

    // The mesh drawn this frame (null: nothing to draw).
    virtual Mesh* DrawMesh() = 0;
    // Adds what this renderer draws: by default its mesh at its transform, sub-mesh i with material i.
    // Renderers of many copies (particles) override it.
    virtual void Submit(const Camera& camera, DrawQueue& queue);
    // World-space box around what is drawn.
    Bounds bounds();

    std::vector<std::shared_ptr<Material>> sharedMaterials_;  // content field "materials"

private:
    Material* OwnInstance(size_t index);
    std::vector<bool> own_;
    int slot_ = -1;  // position in the render system's list
    friend class RenderSystem;
};

}  // namespace engine
