#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace engine {

// A smooth path through control points given in the object's local space (a Catmull-Rom curve through
// every point), measured by length so that followers move along it at an even speed.
class SplinePath : public Component {
public:
    std::vector<glm::vec3> points;
    int samplesPerSegment = 12;

    float Length();
    // The world position and unit direction at `distance` along the path, clamped to its ends.
    glm::vec3 PositionAt(float distance);
    glm::vec3 DirectionAt(float distance);

    // Call after changing `points` in code.
    void Rebuild();

private:
    struct Sample {
        glm::vec3 local;
        float distance;
    };
    void Bake();
    glm::vec3 LocalAt(float distance, glm::vec3* direction);
    std::vector<Sample> samples_;
    bool baked_ = false;
};

}  // namespace engine
