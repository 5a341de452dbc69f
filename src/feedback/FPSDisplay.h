#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// Shows the frame rate, measured over intervals of real time: in its text element, or without one as a
// label drawn over everything at `position` pixels from the top-left (or top-right) corner.
class FPSDisplay : public engine::Component {
public:
    enum class Alignment : int32_t { Left = 0, Right = 1 };
    // The look of the label: size, bold and colour.
    struct LabelStyle {
        int fontSize = 16;
        bool bold = false;
        engine::Color color = engine::Color::White();
    };

    float fps() const { return fps_; }
    float frameMS() const { return frameMS_; }
    LabelStyle style;
    int32_t size = 16;
    glm::vec2 position{16, 16};
    Alignment alignment = Alignment::Left;
    engine::Color colour{0, 1, 0, 1};
    float updateInterval = 0.5f;
    float elapsedIntervalTime = 0;
    int32_t intervalFrameCount = 0;
    engine::Ref<engine::Text> textMesh;

    // "FPS: 60 (16.67 ms)".
    std::string Label() const;
    // The label drawn when there is no text element (made on first use).
    engine::Text* label() const { return label_.get(); }

    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DrawLabel();
    float fps_ = 0, frameMS_ = 0;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::SceneObject> labelRoot_;
};
