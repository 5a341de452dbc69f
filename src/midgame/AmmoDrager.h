#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Geometry.h"
#include "platform/ui/PointerEvents.h"

class Ammo;

// Lets the player drag one of the collector's ammo during a manual placement phase: it follows the finger
// over the drag surface, at the height of the nearest magazine slot, and swaps into a live slot as soon as it
// comes within reach of it. Let go anywhere else, it jumps back into the row and stays there.
class AmmoDrager : public engine::Component, public engine::IDragHandler, public engine::IPointerUpHandler {
public:
    uint32_t layerMask = 0;  // the drag surface
    glm::vec3 backPosition{0};
    glm::vec2 zLimit{0};  // lowest and highest world-z offset from startZ
    engine::Ref<::Ammo> ammo;
    engine::Ray ray;
    engine::RaycastHit hit;
    bool canDrag = false;
    bool needToRelease = false;
    bool once = false;
    glm::vec3 pos{0};
    float targetY = 0;
    float startZ = 0;

    // One step of the drag with the pointer at `screen` (pixels), and the finger lifted.
    void DragStep(const glm::vec2& screen);
    void Release();
    // After a manual swap: thrown out, then back into the row after `delay` seconds, draggable again.
    void BackToLine(float delay);
    // After an automatic swap: thrown out for good.
    void Drop();

    void OnCreate() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    bool Live() const;
    glm::vec3 UnderFinger() const;
    void GlideAtNearestSlot();
    void CheckMagazine();
    void ShowCanvas(bool shown);
};
