#include "platform/ui/HorizontalRow.h"

#include <vector>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(HorizontalRow, "HorizontalRow") { t.Field("spacing", &HorizontalRow::spacing); }

void HorizontalRow::UpdateLayout() {
    std::vector<RectTransform*> items;
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            if (auto* r = child->gameObject().GetComponent<RectTransform>()) items.push_back(r);
    float width = 0;
    for (RectTransform* r : items) width += r->sizeDelta.x;
    width += spacing * static_cast<float>(items.empty() ? 0 : items.size() - 1);
    float x = -width / 2;
    for (RectTransform* r : items) {
        r->anchorMin = r->anchorMax = glm::vec2(0.5f);
        r->anchoredPosition = {x + r->sizeDelta.x * r->pivot.x, 0};
        x += r->sizeDelta.x + spacing;
    }
}

}  // namespace engine
