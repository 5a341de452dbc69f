#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// The directional sun: it shines along its object's forward axis. It also carries the ambient light,
// a sky colour from above blending to a ground colour from below.
class Light : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The defaults, also used when a scene has no light.
    static constexpr Color kColor{1.0f, 0.97f, 0.92f};
    static constexpr float kIntensity = 0.65f;
    static constexpr Color kAmbientSky{0.5f, 0.55f, 0.62f};
    static constexpr Color kAmbientGround{0.36f, 0.34f, 0.33f};
    static constexpr float kWrap = 0.5f;

    Color color = kColor;
    float intensity = kIntensity;
    Color ambientSkyColor = kAmbientSky;
    Color ambientGroundColor = kAmbientGround;
    float wrap = kWrap;  // soft terminator: 0 is plain Lambert, 1 lights the far side half way

    glm::vec3 direction() const;
};

}  // namespace engine
