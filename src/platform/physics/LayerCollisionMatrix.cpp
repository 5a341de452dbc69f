/*
 * Turns each "A/B" entry into a call that makes physics ignore that pair of layers. A bad entry is
 * logged and skipped, so the rest still apply.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include "platform/content/Registry.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

ENGINE_COMPONENT(LayerCollisionMatrix, "LayerCollisionMatrix") { t.Field("ignore", &LayerCollisionMatrix::ignore); }

void LayerCollisionMatrix::OnCreate() {
    for (const std::string& entry : ignore) {
        const size_t slash = entry.find('/');
        // An entry without a slash gives -1 for both and so shares the error path with an unknown
        // name.
        const int a = slash == std::string::npos ? -1 : Layers::NameToLayer(entry.substr(0, slash));
        const int b = slash == std::string::npos ? -1 : Layers::NameToLayer(entry.substr(slash + 1));
        if (a < 0 || b < 0) {
            Log::Err("LayerCollisionMatrix: '", entry, "' does not name two known layers as A/B");
            continue;
        }
        Physics().IgnoreLayerCollision(a, b);
    }
}

}  // namespace engine
