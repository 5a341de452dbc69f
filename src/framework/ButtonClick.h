#pragma once
#include <glm/glm.hpp>

#include "platform/content/EventList.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace BaseAssets {

// The game's press-to-act control: squashes while held, acts on click (or on press), vibrates, clicks.
class ButtonClick : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler {
public:
    bool singleClick = false;
    bool callOnHold = false;
    engine::EventList onClick;
    engine::EventList onRelease;
    bool clickedOnce = false;
    bool startAnimate = false, animateUp = false;
    glm::vec3 currentScale{1};
    bool firstDown = false;

    void OnEnable() override { firstDown = false; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnLateUpdate() override;

protected:
    virtual void Act();
    void Press();
    bool releaseEvent_ = true;  // ButtonScript has none
    bool clickSound_ = true;
};

// The same control with its own look: front, back, outline and text under "pivot".
class ButtonScript : public ButtonClick {
public:
    std::string buttonText;
    engine::Color color = engine::Color::White();
    engine::Color outlineColor = engine::Color::Black();

    ButtonScript() {
        releaseEvent_ = false;
        clickSound_ = false;
    }
    void OnStart() override { SetButton(); }
    void SetButton();
};

}  // namespace BaseAssets
