/*
 * On each enable, draws an index and activates the object there while deactivating the others. The
 * list comes from content or from the direct children.
 */
#include "world/RandomPicker.h"

#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RandomPicker, "RandomPicker") {
    t.Field("pickFromChilds", &RandomPicker::pickFromChilds).Field("gameObjects", &RandomPicker::gameObjects);
}

void RandomPicker::OnCreate() {
    if (pickFromChilds) CollectChildren();
}

void RandomPicker::OnEnable() {
    // Tries again for children that were added after OnCreate found none.
    if (pickFromChilds && gameObjects.empty()) CollectChildren();
    if (gameObjects.empty()) return;
    // The upper bound is exclusive: three objects give 0, 1 or 2.
    const int picked = engine::Random::Range(0, static_cast<int>(gameObjects.size()));
    for (size_t i = 0; i < gameObjects.size(); ++i)
        if (engine::SceneObject* o = gameObjects[i].get()) o->SetActive(static_cast<int>(i) == picked);
}

void RandomPicker::CollectChildren() {
    gameObjects.clear();
    for (engine::Transform* child : transform().children()) gameObjects.emplace_back(&child->gameObject());
}
