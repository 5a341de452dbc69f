/*
 * Picks a block's material from its starting health, once, at start. Later damage does not change
 * the colour, because baseValue is read and not the current value.
 */
#include "endgame/BlockColor.h"

#include "endgame/Block.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

ENGINE_RECORD(BlockColor::Band, "BlockColor.Band") {
    t.Field("health", &BlockColor::Band::health).Field("material", &BlockColor::Band::material);
}
ENGINE_COMPONENT(BlockColor, "BlockColor") {
    t.Field("bands", &BlockColor::bands).Field("renderers", &BlockColor::renderers);
}

engine::Material* BlockColor::MaterialFor(float health) const {
    engine::Material* chosen = bands.empty() ? nullptr : bands.front().material;
    // The last matching band wins, so bands must be listed by rising health. With bands at 0, 10
    // and 50, health 20 gets the one at 10; health below the first band still gets the first.
    for (const Band& band : bands)
        if (static_cast<float>(band.health) <= health) chosen = band.material;
    return chosen;
}

void BlockColor::OnStart() {
    const Block* block = GetComponent<Block>();
    engine::Material* material = block ? MaterialFor(block->baseValue) : nullptr;
    // With no bands or no Block beside it, the renderers keep the materials they have.
    if (!material) return;
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (renderer) renderer->SetSharedMaterials({material});
}
