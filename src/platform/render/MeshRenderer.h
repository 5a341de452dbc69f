#pragma once
#include "platform/core/Ref.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    Mesh* DrawMesh() override;

private:
    Ref<MeshFilter> filter_;
};

}  // namespace engine
