#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace engine {

// Draws a copy of its graphic behind it, moved by `effectDistance` (canvas units) and in `effectColor`.
class Shadow : public Component, public IMeshModifier {
public:
    Color effectColor{0, 0, 0, 0.5f};
    glm::vec2 effectDistance{1, -1};
    bool useGraphicAlpha = true;  // the copy's alpha follows each vertex's alpha

    void ModifyMesh(UIMesh& mesh) override;

protected:
    // Rebuilds the mesh as copies of it at the offsets (in `effectColor`), then the original on top.
    void Apply(UIMesh& mesh, const glm::vec2* offsets, int count);

private:
    std::vector<UIVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
