#include "world/FormationBase.h"

#include <stb/stb_perlin.h>

#include "platform/content/Registry.h"

ENGINE_COMPONENT(FormationBase, "FormationBase") { t.Field("_noise", &FormationBase::_noise); }

// Perlin noise lies in [-1, 1]; the formations expect it in [0, 1].
glm::vec3 FormationBase::GetNoise(const glm::vec3& pos) const {
    const float n = (stb_perlin_noise3(pos.x * _noise, pos.z * _noise, 0, 0, 0, 0) + 1) * 0.5f;
    return {n, 0, n};
}
