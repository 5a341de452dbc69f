/*
 * Takes the renderer's material at start and shifts its texture offset each frame by movement
 * times frame time, so scrolling speed does not follow the frame rate.
 */
#include "world/TextureMover.h"

#include "platform/content/Registry.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

ENGINE_COMPONENT(TextureMover, "TextureMover") {
    t.Field("rndr", &TextureMover::rndr)
        .Field("materialIndex", &TextureMover::materialIndex)
        .Field("movement", &TextureMover::movement);
}

void TextureMover::OnStart() { mat = rndr ? rndr->material() : nullptr; }

void TextureMover::OnUpdate() {
    if (rndr && mat) mat->mainTextureOffset += movement * engine::Time::deltaTime();
}
