#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Geometry.h"

namespace engine {

// The rectangle of an interface element inside its parent's rectangle. The anchors are fractions of the
// parent rectangle; the pivot is a fraction of this one. With both anchors at one point the element has
// `sizeDelta` as its size and sits `anchoredPosition` from that point; with the anchors apart it stretches
// and `sizeDelta` is what it adds to the anchored span.
// Layout writes the element's local x and y; moving the transform from code moves `anchoredPosition` with it.
class RectTransform : public Component {
public:
    void OnCreate() override;

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100, 100};
    glm::vec2 pivot{0.5f};

    // Edges relative to the anchors: lower-left and upper-right.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
    void SetOffsetMin(const glm::vec2& value);
    void SetOffsetMax(const glm::vec2& value);
    void SetSizeWithCurrentAnchors(int axis, float size);  // axis 0 horizontal, 1 vertical

    // The rectangle in its own space (the pivot at the origin), given the parent's rectangle.
    Rect RectIn(const Rect& parentRect) const;
    Rect rect() const { return RectIn(ParentRect()); }
    Rect ParentRect() const;
    // Where the pivot sits in the parent's space.
    glm::vec2 PivotPositionIn(const Rect& parentRect) const;

    // Places the transform for the parent rectangle; a canvas-driven root is left alone.
    void ApplyLayout(const Rect& parentRect);
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec3 corners[4]) const;

    bool drivenByCanvas = false;

private:
    glm::vec2 written_{0};
    bool tracking_ = false;
};

}  // namespace engine
