/*
 * Lets a test inspect a frame without a GPU: BeginFrame empties the lists and the following calls
 * append to them, so afterwards they describe that frame alone.
 */
#pragma once
#include <vector>

#include "platform/render/RenderDevice.h"

// A device that draws nothing and remembers what it was asked to draw.
struct RecordingDevice : engine::RenderDevice {
    struct Call {
        engine::DrawBatch batch;
        std::vector<engine::DrawInstance> instances;
        bool perObject;
    };
    std::vector<engine::CameraPass> cameras;
    std::vector<Call> calls;
    std::vector<engine::UIDrawList> ui;
    // Not emptied by BeginFrame but replaced by each upload; batches index into it, so the upload
    // must come before DrawBatches.
    std::vector<engine::DrawInstance> uploaded;

    void BeginFrame(int, int) override {
        cameras.clear();
        calls.clear();
        ui.clear();
    }
    void BeginCamera(const engine::CameraPass& pass) override { cameras.push_back(pass); }
    void UploadInstances(const std::vector<engine::DrawInstance>& instances) override { uploaded = instances; }
    void DrawBatches(const engine::CameraPass&, const engine::DrawBatch* batches, size_t count,
                     bool perObject) override {
        for (size_t i = 0; i < count; ++i) {
            Call c{batches[i], {}, perObject};
            // Copied, because the next upload replaces the source: firstInstance 3 with
            // instanceCount 2 takes elements 3 and 4.
            c.instances.assign(uploaded.begin() + batches[i].firstInstance,
                               uploaded.begin() + batches[i].firstInstance + batches[i].instanceCount);
            calls.push_back(c);
        }
    }
    void DrawUI(const engine::UIDrawList& list, const glm::mat4&, bool) override { ui.push_back(list); }
};
