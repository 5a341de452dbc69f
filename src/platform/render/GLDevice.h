#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/RenderDevice.h"

namespace engine {

// Draws with OpenGL ES 3.0 into the current context's default framebuffer. Make it after the context
// and destroy it before the context goes.
class GLDevice : public RenderDevice {
public:
    GLDevice();
    ~GLDevice() override;
    bool IsNull() const override { return false; }
    void BeginFrame(int width, int height) override;
    void BeginCamera(const CameraPass& pass) override;
    void DrawSky(const CameraPass& pass) override;
    void UploadInstances(const std::vector<DrawInstance>& instances) override;
    void DrawBatches(const CameraPass& pass, const DrawBatch* batches, size_t count, bool perObject) override;
    void DrawUI(const UIDrawList& list, const glm::mat4& viewProjection, bool depthTest) override;
    void Finish() override;
    bool ReadPixels(int width, int height, std::vector<uint8_t>& rgba) override;

    struct State;

private:
    std::unique_ptr<State> s_;
};

}  // namespace engine
