#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Math.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"

namespace engine {

class Mesh;
class Texture;

// One drawn copy of a mesh: the rows of its local-to-world matrix, its colour and texture scale/offset.
struct DrawInstance {
    glm::vec4 row0, row1, row2;
    glm::vec4 color;
    glm::vec4 uvScaleOffset;
};

// Instances that share mesh, sub-mesh and material state: one draw call.
struct DrawBatch {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Texture* texture = nullptr;
    ShaderKind shader = ShaderKind::Lit;
    bool transparent = false;
    bool doubleSided = false;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Everything a device needs to draw one camera.
struct CameraPass {
    Rect viewport;  // pixels
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    Color skyColor;
    glm::mat4 view{1}, projection{1}, viewProjection{1};
    glm::vec3 position{0};
    glm::vec3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor = Color::White();
    Color ambientSky, ambientGround;
    float wrap = 0.5f;
};

// Interface geometry: quads in pixels (overlay) or world units, textured by an image or by the shared
// distance-field atlas (uv.z = 1: glyphs and shapes). Atlas vertices may carry an outline drawn by the
// shader: a band of `outlineWidth` (distance-field units, 0.5 is the edge) outside the shape.
struct UIVertex {
    glm::vec3 position{0};
    glm::vec4 uv{0};               // u, v, mode (0 image, 1 atlas), distance-field units per canvas unit (atlas)
    uint32_t color = 0xFFFFFFFFu;  // RGBA8, red in the low byte
    uint32_t outlineColor = 0;
    float outlineWidth = 0;
};
struct UIDrawCommand {
    const Texture* texture = nullptr;  // mode 0 image; null draws white
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};
struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIDrawCommand> commands;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    bool empty() const { return commands.empty(); }
};

uint32_t PackColor(const Color& c);

// Where drawing goes: the GL device with a window, or the null device that draws nothing.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual bool IsNull() const { return true; }
    virtual void BeginFrame(int width, int height) {}
    virtual void BeginCamera(const CameraPass& pass) {}
    virtual void DrawSky(const CameraPass& pass) {}
    virtual void UploadInstances(const std::vector<DrawInstance>& instances) {}
    // `perObject` draws every instance with its own call (the slow path, for comparison).
    virtual void DrawBatches(const CameraPass& pass, const DrawBatch* batches, size_t count, bool perObject) {}
    virtual void DrawUI(const UIDrawList& list, const glm::mat4& viewProjection, bool depthTest) {}
    virtual void EndFrame() {}
    virtual void Finish() {}
    // The colour buffer, rows top first, RGBA8.
    virtual bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) { return false; }
};

}  // namespace engine
