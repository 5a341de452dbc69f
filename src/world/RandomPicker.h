#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Shows exactly one of its objects, chosen at random, each time it is enabled.
class RandomPicker : public engine::Component {
public:
    bool pickFromChilds = false;
    std::vector<engine::Ref<engine::SceneObject>> gameObjects;

    void OnCreate() override;
    void OnEnable() override;

private:
    void CollectChildren();
};
