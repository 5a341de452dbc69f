/*
 * At start gives each material of the renderer its own random draw from colors, so repeats can
 * occur.
 */
#include "world/RandomColor.h"

#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

ENGINE_COMPONENT(RandomColor, "RandomColor") { t.Field("colors", &RandomColor::colors); }

void RandomColor::OnStart() {
    _rndr = GetComponent<engine::Renderer>();
    // An empty list has no valid index to draw.
    if (!_rndr || colors.empty()) return;
    _mats = _rndr->materials();
    for (engine::Material* mat : _mats)
        mat->color = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
}
