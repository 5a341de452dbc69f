#include "platform/ui/RectTransform.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

namespace engine {

ENGINE_COMPONENT(RectTransform, "RectTransform") {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("pivot", &RectTransform::pivot);
}

void RectTransform::OnCreate() {
    // Whatever the transform holds now counts as laid out; later changes to it are moves made by code.
    written_ = glm::vec2(transform().localPosition());
    tracking_ = true;
}

void RectTransform::SetOffsetMin(const glm::vec2& value) {
    const glm::vec2 delta = value - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta * (glm::vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(const glm::vec2& value) {
    const glm::vec2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    const float span = (anchorMax[axis] - anchorMin[axis]) * (axis == 0 ? parent.width : parent.height);
    sizeDelta[axis] = size - span;
}

Rect RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    if (!parent) return Rect();
    const RectTransform* p = parent->gameObject().GetComponent<RectTransform>();
    return p ? p->rect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const glm::vec2 size = parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
    const glm::vec2 lo = -pivot * size;
    return Rect(lo.x, lo.y, size.x, size.y);
}

glm::vec2 RectTransform::PivotPositionIn(const Rect& parentRect) const {
    const glm::vec2 anchorLo = parentRect.min() + parentRect.size() * anchorMin;
    const glm::vec2 anchorHi = parentRect.min() + parentRect.size() * anchorMax;
    return anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
}

void RectTransform::ApplyLayout(const Rect& parentRect) {
    if (drivenByCanvas) return;
    Transform& t = transform();
    const glm::vec3 local = t.localPosition();
    if (tracking_ && (local.x != written_.x || local.y != written_.y))
        anchoredPosition += glm::vec2(local) - PivotPositionIn(parentRect);  // moved by code: keep the new place
    const glm::vec2 p = PivotPositionIn(parentRect);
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
