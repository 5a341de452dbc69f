#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Geometry.h"

namespace engine {

template <class T> class TypeBuilder;

// The rectangle of an interface element inside its parent's rectangle. The anchors are fractions of the
// parent rectangle; the pivot is a fraction of this one. With both anchors at one point the element has
// `sizeDelta` as its size and sits `anchoredPosition` from that point; with the anchors apart it stretches
// and `sizeDelta` is what it adds to the anchored span.
// Layout writes the element's local x and y; moving the transform from code moves `anchoredPosition` with it.
// The setters tell the canvas above that it must be laid out again; setting the value it has changes nothing.
class RectTransform : public Component {
public:
    static void RegisterFields(TypeBuilder<RectTransform>& t);
    ~RectTransform() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    const glm::vec2& pivot() const { return pivot_; }
    void SetAnchorMin(const glm::vec2& value) { Set(anchorMin_, value); }
    void SetAnchorMax(const glm::vec2& value) { Set(anchorMax_, value); }
    void SetAnchors(const glm::vec2& min, const glm::vec2& max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }
    void SetAnchoredPosition(const glm::vec2& value) { Set(anchoredPosition_, value); }
    void SetSizeDelta(const glm::vec2& value) { Set(sizeDelta_, value); }
    void SetPivot(const glm::vec2& value) { Set(pivot_, value); }

    // Edges relative to the anchors: lower-left and upper-right.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_); }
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
    // Whether code moved the transform away from where the last layout put it.
    bool MovedSinceLayout() const {
        const glm::vec3& local = gameObject().transform().localPosition();
        return tracking_ && (local.x != written_.x || local.y != written_.y);
    }
    // World corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(glm::vec3 corners[4]) const;

    bool drivenByCanvas = false;

private:
    void Set(glm::vec2& field, const glm::vec2& value) {
        if (field == value) return;
        field = value;
        MarkLayoutChanged();
    }
    void MarkLayoutChanged() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 anchoredPosition_{0};
    glm::vec2 sizeDelta_{100, 100};
    glm::vec2 pivot_{0.5f};
    glm::vec2 written_{0};
    bool tracking_ = false;
};

}  // namespace engine
