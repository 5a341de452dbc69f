#pragma once
#include <memory>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/AssetPtr.h"
#include "platform/render/Texture.h"

namespace engine {

enum class ShaderKind { Lit, Unlit };

// How a surface is drawn. Renderers share a material unless they ask for their own instance.
class Material : public Asset {
public:
    ShaderKind shader = ShaderKind::Lit;
    bool transparent = false;  // alpha blended, drawn after opaque surfaces, back to front
    bool doubleSided = false;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    glm::vec2 mainTextureOffset{0};
    glm::vec2 mainTextureScale{1};

    // A copy that can be changed without touching this one.
    std::shared_ptr<Material> Clone() const;
    // The lit white material drawn when a renderer has none.
    static Material* Default();
};

}  // namespace engine
