#include <climits>

#include "app/FrontEnds.h"
#include "platform/sdk/AdMediation.h"

const std::vector<std::string>& RewardedOutcomes() {
    static const std::vector<std::string> outcomes = {"watch", "no-fill", "close-early", "display-fail"};
    return outcomes;
}

// Makes every rewarded video of this run end one way, with or without a window, to try what the game does.
void ApplyRewardedOutcome(const std::string& outcome) {
    engine::AdMediation& ads = engine::AdMediation::Get();
    if (outcome == "no-fill") {
        ads.simulation().rewarded.fillRate = 0;
    } else if (outcome == "close-early") {
        ads.SetPresentation(engine::AdPresentation::Headless);
        ads.SetHeadlessPolicy({engine::AdViewerChoice::CloseEarly, 1.0f});
    } else if (outcome == "display-fail") {
        ads.FailNextDisplays(engine::AdFormat::Rewarded, INT_MAX);
    }
}
