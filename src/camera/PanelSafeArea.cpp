/*
 * Stretches a panel over the safe area by its anchors, with the offsets held at zero. Init runs at
 * creation, at start and on the first update, after which the component disables itself.
 */
#include "camera/PanelSafeArea.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

ENGINE_COMPONENT(PanelSafeArea, "PanelSafeArea") {}

namespace {
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void PanelSafeArea::OnCreate() { Init(); }
void PanelSafeArea::OnStart() { Init(); }

void PanelSafeArea::OnUpdate() {
    Init();
    SetEnabled(false);
}

void PanelSafeArea::Init() {
    Panel = GetComponent<engine::RectTransform>();
    if (!Panel) return;
    Panel->SetOffsetMin({0, 0});
    Panel->SetOffsetMax({0, 0});
    gameObject().SetName("pan_safeArea");

    const engine::Rect area = engine::Screen::safeArea();
    // Repeated calls stop here while the area is unchanged.
    if (SameRect(area, LastSafeArea)) return;
    LastSafeArea = area;
    const glm::vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    // Anchors are fractions of the screen: a safe top at 2300 of 2400 pixels gives about 0.958.
    Panel->SetAnchors(area.min() / screen, area.max() / screen);
}
