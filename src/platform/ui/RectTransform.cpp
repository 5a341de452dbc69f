/*
 * Computes an element's rectangle and position from its anchors, pivot, size and offset within the
 * parent rectangle. ApplyLayout writes the result to the Transform and remembers it in written_,
 * so that a later move made directly on the Transform can be taken into anchoredPosition_ and not
 * be overwritten.
 */
#include "platform/ui/RectTransform.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

ENGINE_COMPONENT(RectTransform, "RectTransform") { RectTransform::RegisterFields(t); }

void RectTransform::RegisterFields(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("pivot", &RectTransform::pivot_);
}

void RectTransform::OnCreate() {
    // Whatever the transform holds now counts as laid out; later changes to it are moves made by code.
    written_ = glm::vec2(transform().localPosition());
    tracking_ = true;
}

RectTransform::~RectTransform() { Canvas::ElementDestroyed(); }

void RectTransform::OnEnable() { MarkLayoutChanged(); }
void RectTransform::OnDisable() { MarkLayoutChanged(); }
void RectTransform::MarkLayoutChanged() const { Canvas::MarkLayoutChanged(transform()); }

// Moves the lower left corner and leaves the upper right in place. With pivot 0.5, moving it by 10
// takes 10 off the size and shifts the position by 5.
void RectTransform::SetOffsetMin(const glm::vec2& value) {
    const glm::vec2 delta = value - offsetMin();
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition(anchoredPosition_ + delta * (glm::vec2(1) - pivot_));
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
    const glm::vec2 delta = value - offsetMax();
    SetSizeDelta(sizeDelta_ + delta);
    SetAnchoredPosition(anchoredPosition_ + delta * pivot_);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    const float span = (anchorMax_[axis] - anchorMin_[axis]) * (axis == 0 ? parent.width : parent.height);
    glm::vec2 next = sizeDelta_;
    // The anchors already contribute span, so only the rest is stored: a size of 200 with anchors
    // 0 to 1 in a 300 wide parent gives -100.
    next[axis] = size - span;
    SetSizeDelta(next);
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return Rect();
    const RectTransform* p = parent->gameObject().GetComponent<RectTransform>();
    return p ? p->rect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const glm::vec2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // The rectangle is relative to the pivot: 100 wide with pivot 0.25 runs from -25 to 75.
    const glm::vec2 lo = -pivot_ * size;
    return Rect(lo.x, lo.y, size.x, size.y);
}

glm::vec2 RectTransform::PivotPositionIn(const Rect& parentRect) const {
    const glm::vec2 anchorLo = parentRect.min() + parentRect.size() * anchorMin_;
    const glm::vec2 anchorHi = parentRect.min() + parentRect.size() * anchorMax_;
    return anchorLo + (anchorHi - anchorLo) * pivot_ + anchoredPosition_;
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    if (drivenByCanvas) return;
    Transform& t = transform();
    t.WatchMoves();
    const glm::vec3 local = t.localPosition();
    // The old position must be corrected before p is computed. If layout put x at 10 and code
    // moved it to 25, 15 is added and p comes out at 25.
    if (MovedSinceLayout())
        anchoredPosition_ += glm::vec2(local) - PivotPositionIn(parentRect);  // moved by code: keep the new place
    const glm::vec2 p = PivotPositionIn(parentRect);
    // Written only when x or y differs, which spares the transform a needless change; z is kept as
    // it was.
    if (p.x != local.x || p.y != local.y) t.SetLocalPosition({p.x, p.y, local.z});
    written_ = p;
    tracking_ = true;
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
    const Rect r = rect();
    const glm::mat4& m = transform().WorldMatrix();
    const glm::vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(m * glm::vec4(c[i], 0, 1));
}

}  // namespace engine
