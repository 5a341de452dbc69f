/*
 * Makes the material's fields readable from content by name and supplies two factories, a copy and
 * a shared default. Clone and the field table list the same members, so a member added to Material
 * has to go into both.
 */
#include "platform/render/Material.h"

#include "platform/content/Registry.h"

namespace engine {

ENGINE_ENUM(ShaderKind, {{"Lit", ShaderKind::Lit}, {"Unlit", ShaderKind::Unlit}});

ENGINE_ASSET(Material, "Material") {
    t.Field("shader", &Material::shader)
        .Field("transparent", &Material::transparent)
        .Field("doubleSided", &Material::doubleSided)
        .Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("mainTextureOffset", &Material::mainTextureOffset)
        .Field("mainTextureScale", &Material::mainTextureScale);
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy has its own values, but mainTexture is a shared pointer, so both materials use the
    // same texture.
    auto copy = std::make_shared<Material>();
    copy->SetName(name() + " (Instance)");
    copy->shader = shader;
    copy->transparent = transparent;
    copy->doubleSided = doubleSided;
    copy->color = color;
    copy->mainTexture = mainTexture;
    copy->mainTextureOffset = mainTextureOffset;
    copy->mainTextureScale = mainTextureScale;
    return copy;
}

Material* Material::Default() {
    static Material material;
    return &material;
}

}  // namespace engine
