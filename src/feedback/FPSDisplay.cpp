/*
 * Counts frames and unscaled time until an interval is full, then turns the two sums into an
 * average rate and frame time. OnUpdate shows the latest result each frame, in the assigned text
 * or, without one, through DrawLabel on a canvas built at first need. That canvas is a separate
 * root object, so OnDisable and OnDestroy must hide and destroy it explicitly.
 */
#include "feedback/FPSDisplay.h"

#include <charconv>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "util/Utils.h"

ENGINE_ENUM(FPSDisplay::Alignment, {{"Left", FPSDisplay::Alignment::Left}, {"Right", FPSDisplay::Alignment::Right}});
ENGINE_COMPONENT(FPSDisplay, "FPSDisplay") {
    t.Field("size", &FPSDisplay::size)
        .Field("position", &FPSDisplay::position)
        .Field("alignment", &FPSDisplay::alignment)
        .Field("colour", &FPSDisplay::colour)
        .Field("updateInterval", &FPSDisplay::updateInterval)
        .Field("textMesh", &FPSDisplay::textMesh);
}

namespace {
// The shortest text that reads back as the same float: 60 -> "60", 16.67 -> "16.67".
void AppendNumber(std::string& out, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    out.append(buffer, result.ptr);
}
}  // namespace

std::string FPSDisplay::Label() const {
    std::string out = "FPS: ";
    AppendNumber(out, fps_);
    out += " (";
    AppendNumber(out, frameMS_);
    out += " ms)";
    return out;
}

void FPSDisplay::OnUpdate() {
    ++intervalFrameCount;
    // Unscaled time keeps slow motion or a pause in game time from distorting the rate.
    elapsedIntervalTime += engine::Time::unscaledDeltaTime();
    if (elapsedIntervalTime >= updateInterval && intervalFrameCount > 0) {
        // 30 frames in 0.5 s give 60 fps and 500 / 30 = 16.67 ms. Until the first interval is over
        // both values stay 0.
        fps_ = Utils::LimitDigits(static_cast<float>(intervalFrameCount) / elapsedIntervalTime, 2);
        frameMS_ = Utils::LimitDigits(elapsedIntervalTime * 1000 / static_cast<float>(intervalFrameCount), 2);
        intervalFrameCount = 0;
        elapsedIntervalTime = 0;
    }
    if (engine::Text* text = textMesh.get()) {
        // Hides a label drawn earlier, in case the text element was assigned later.
        if (labelRoot_) labelRoot_->SetActive(false);
        std::string value = Label();
        if (text->text != value) text->text = std::move(value);
        return;
    }
    // The style is overwritten from `size` and `colour` on each drawn frame, so a change made to
    // `style` directly does not last.
    style.fontSize = size;
    style.bold = true;
    style.color = colour;
    DrawLabel();
}

void FPSDisplay::OnDisable() {
    if (labelRoot_) labelRoot_->SetActive(false);
}

void FPSDisplay::OnDestroy() {
    if (labelRoot_) engine::SceneObject::Destroy(labelRoot_.get());
}

// The label: an overlay canvas of its own with one text, 200 x 100 pixels from the top corner.
void FPSDisplay::DrawLabel() {
    if (!label_) {
        engine::SceneObject* root = engine::SceneObject::Create("FPS Label");  // a canvas of its own, never nested
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->sortingOrder = 32767;
        engine::SceneObject* item = engine::SceneObject::Create("Text", &root->transform());
        auto* rt = item->AddComponent<engine::RectTransform>();
        // Anchor and pivot both sit at the top-left corner with y pointing up, which is why the
        // position set below uses -position.y to move down.
        rt->SetAnchors(glm::vec2(0, 1), glm::vec2(0, 1));
        rt->SetPivot(glm::vec2(0, 1));
        rt->SetSizeDelta({200, 100});
        auto* text = item->AddComponent<engine::Text>();
        text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        // Keeps the label from catching clicks meant for the interface beneath it.
        text->raycastTarget = false;
        labelRoot_ = root;
        label_ = text;
    }
    labelRoot_->SetActive(true);
    engine::Text& text = *label_;
    text.fontSize = style.fontSize;
    text.fontStyle = style.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    text.color = style.color;
    std::string value = Label();
    if (text.text != value) text.text = std::move(value);
    float x = position.x;
    // On a 1000 pixel wide screen with position.x 16 and a text 150 wide, x is 834, leaving 16
    // pixels at the right. The width depends on the text and font size, so both are set before
    // this.
    if (alignment == Alignment::Right)
        x = static_cast<float>(engine::Screen::width()) - position.x - text.preferredWidth();
    text.GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, -position.y});
}
