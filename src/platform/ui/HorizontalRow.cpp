/*
 * Places the row's items from left to right in two passes, the first adding up the total width and
 * the second setting positions. Both passes must visit the same items, so they share ForEachItem.
 */
#include "platform/ui/HorizontalRow.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(HorizontalRow, "HorizontalRow") { t.Field("spacing", &HorizontalRow::spacing); }

namespace {
// The row's items: its active children with a rectangle, in order.
template <class Visit> void ForEachItem(const Transform& row, Visit&& visit) {
    for (Transform* child : row.children())
        if (child->gameObject().activeSelf())
            if (auto* r = child->gameObject().GetComponent<RectTransform>()) visit(*r);
}
}  // namespace

void HorizontalRow::OnEnable() { Canvas::MarkLayoutChanged(transform()); }
void HorizontalRow::OnDisable() { Canvas::MarkLayoutChanged(transform()); }

void HorizontalRow::UpdateLayout() {
    float width = 0;
    int count = 0;
    ForEachItem(transform(), [&](const RectTransform& r) {
        width += r.sizeDelta().x;
        ++count;
    });
    // Gaps lie only between items. Three items 100 wide with spacing 10 take 320, so x starts at
    // -160 and centred pivots land at -110, 0 and 110.
    width += spacing * static_cast<float>(count == 0 ? 0 : count - 1);
    float x = -width / 2;
    ForEachItem(transform(), [&](RectTransform& r) {
        r.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        r.SetAnchoredPosition({x + r.sizeDelta().x * r.pivot().x, 0});
        x += r.sizeDelta().x + spacing;
    });
}

}  // namespace engine
