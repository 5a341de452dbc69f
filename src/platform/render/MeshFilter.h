#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/AssetPtr.h"
#include "platform/render/Mesh.h"

namespace engine {

// Holds the mesh that the mesh renderer on the same object draws.
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    Mesh* mesh() const { return mesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { mesh_ = Borrow(mesh); }
    // A mesh made in code; the filter (and copies of it) keep it alive.
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    std::shared_ptr<Mesh> mesh_;  // content field "mesh"
};

}  // namespace engine
