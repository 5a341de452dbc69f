#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Geometry.h"
#include "platform/render/RenderDevice.h"

namespace engine {

// A view of the world. Cameras draw in order of depth; each clears as its flags say, draws the layers of
// its culling mask, then the interface canvases that belong to it.
class Camera : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.78f, 0.9f, 1.0f};  // solid colour, or the sky at the horizon
    Color skyColor{0.36f, 0.62f, 0.95f};       // the sky overhead
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height
    Rect rect{0, 0, 1, 1};       // viewport, fractions of the screen

    // The first enabled camera tagged "MainCamera".
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Screen points are pixels from the lower-left corner; their z is the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

private:
    glm::vec3 ViewDirectionAt(const glm::vec2& viewport) const;  // view space, z = 1
};

}  // namespace engine
