#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// Layer pairs whose colliders never meet, set when the object is created: each entry names two layers as
// "A/B". Pairs left out keep colliding, so one object in a scene can hold the whole list.
class LayerCollisionMatrix : public Component {
public:
    std::vector<std::string> ignore;

    void OnCreate() override;
};

}  // namespace engine
