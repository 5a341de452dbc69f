#pragma once
#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/render/RenderDevice.h"

namespace engine {

class Camera;
class Light;
class Renderer;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;  // every call the device is asked to make (meshes, sky, interface)
    int meshDrawCalls = 0;
    int uiDrawCalls = 0;
    int instances = 0;  // mesh copies drawn
    int culled = 0;     // renderers left out by the frustum
};

// What the interface layer draws inside each frame; the render system calls it (the interface module
// installs one).
class OverlayDrawer {
public:
    virtual ~OverlayDrawer() = default;
    virtual void PrepareFrame() = 0;
    // A frame that is not drawn: the interface still lays out (pointers and values depend on it).
    virtual void PrepareLayout() = 0;
    // World-space canvases this camera sees, in world units.
    virtual void CollectWorld(const Camera& camera, UIDrawList& out) = 0;
    // Canvases drawn in this camera's screen space, in world units on their plane.
    virtual void CollectCameraSpace(const Camera& camera, UIDrawList& out) = 0;
    // Overlay canvases, in screen pixels, drawn after every camera.
    virtual void CollectOverlay(UIDrawList& out) = 0;
};

// Draws every camera each frame: culling, batching of instances that share mesh and material, the sky,
// transparent surfaces back to front, then the interface.
class RenderSystem : public Subsystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    // The current engine's render system (made on first use).
    static RenderSystem& Get();
    // The current engine's render system if it has one.
    static RenderSystem* Find();

    void SetDevice(std::unique_ptr<RenderDevice> device);
    RenderDevice& device() { return *device_; }
    void SetOverlayDrawer(OverlayDrawer* drawer) { overlay_ = drawer; }

    void OnRender() override { Render(); }
    void Render();
    const RenderStats& stats() const { return stats_; }

    // Off: every object gets its own draw call (kept to measure what batching saves).
    bool batching = true;
    // Off: frames build no meshes and no draw lists (headless runs); only the interface's layout runs.
    bool drawing = true;

    void Register(Renderer* renderer);
    void Unregister(Renderer* renderer);
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(Light* light);
    void Unregister(Light* light);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }
    size_t rendererCount() const { return renderers_.size(); }

private:
    struct BatchKey {
        const Mesh* mesh;
        int submesh;
        const Texture* texture;
        int flags;
        bool operator==(const BatchKey&) const = default;
    };
    struct Item {
        float depth;
        DrawInstance instance;
    };
    struct Bucket {
        BatchKey key;
        DrawBatch batch;
        std::vector<Item> items;
    };

    class Queue;
    friend class Queue;
    void Add(const Mesh& mesh, int submesh, const Material& material, const glm::mat4& world, const Color& color);
    CameraPass MakePass(const Camera& camera) const;
    void RenderCamera(const Camera& camera);
    void Collect(const Camera& camera, const CameraPass& pass);
    void Flatten();
    void DrawUI(UIDrawList& list, const glm::mat4& viewProjection, bool depthTest);

    std::unique_ptr<RenderDevice> device_;
    OverlayDrawer* overlay_ = nullptr;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    RenderStats stats_;

    // Per-camera scratch, kept between frames so steady frames do not allocate.
    std::vector<Bucket> buckets_;
    size_t lastBucket_ = 0;
    size_t bucketsUsed_ = 0;
    struct TransparentItem {
        float depth;
        uint32_t order;  // keeps equal depths in submission order
        BatchKey key;
        DrawBatch batch;
        DrawInstance instance;
    };
    std::vector<TransparentItem> transparent_;
    std::vector<DrawInstance> instances_;
    std::vector<DrawBatch> batches_;
    std::vector<Camera*> order_;
    glm::vec4 frustum_[6];
    glm::vec3 eye_{0}, forward_{0, 0, 1};
    UIDrawList ui_;
};

}  // namespace engine
