// The autopilot's drags in a manual placement phase go through the same pointer path as a player's.
#include "app/PlacementDrag.h"
#include "midgame/PlacementRig.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// Ends the phase only when a click event arrives, so the test can pass only if the scheduled tap
// really hits the button.
struct ApplyOnClick : engine::Component, engine::IPointerClickHandler {
    void OnPointerClick(engine::PointerEventData&) override { MidGameApply::Instance->Apply(); }
};

using AutopilotPlacement = PlacementRig;

TEST_F(AutopilotPlacement, DragsTheStrongestOntoTheWeakestWhileItGainsThenTapsApply) {
    engine::Screen::SetSize(720, 1280);
    BuildPlacement({3, 4}, {6, 2, 9}, 3, false);
    auto* ui = engine::SceneObject::Create("Interface");
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>();
    auto* control = engine::SceneObject::Create("Apply Button", &applyButton->transform());
    auto* rect = control->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({300, 120});
    control->AddComponent<engine::Image>()->raycastTarget = true;
    control->AddComponent<ApplyOnClick>();
    applyButton->AddComponent<engine::RectTransform>();
    applyButton->transform().SetParent(&ui->transform(), false);

    collector->Collect();
    Seconds(0.6f);
    int64_t busyUntil = 0;
    // The frame limit turns a phase that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 900 && phase->IsActive; ++frame) {
        const int64_t next = engine::Time::frameCount() + 1;
        // Schedule returns how many frames its gesture takes. If it returns 20 at frame 10, it is
        // not asked again until frame 31, so gestures do not overlap; a 0 means it is asked again
        // on the next frame.
        if (next > busyUntil) busyUntil = next + PlacementDrag::Schedule(*input, next);
        Frames(1);
    }
    EXPECT_FALSE(phase->IsActive) << "apply was tapped";
    // 9 replaces the weakest, 3, then 6 replaces 4. The remaining 2 would gain nothing, which
    // leaves two swaps.
    EXPECT_EQ(Live(), (std::vector<float>{9, 6}));
    EXPECT_EQ(Events("swap").size(), 2u);
    EXPECT_EQ(PlacementDrag::Schedule(*input, engine::Time::frameCount() + 1), 0);
}

}  // namespace
