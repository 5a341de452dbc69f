#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/core/EventStream.h"

using namespace engine;

// Every interstitial that was shown reports how it ended on the events stream; a refused one reports nothing.
TEST(AdEvents, ShownInterstitialsReportHowTheyEnded) {
    std::vector<std::string> lines;
    EventStream::CaptureTo(&lines);
    AdsFixture f;
    f.RunUntilLoaded();
    EXPECT_FALSE(f.ads->ShowInterstitial({}, -1, false)) << "still paced";
    ASSERT_TRUE(f.ads->ShowInterstitial({}, -1, true));
    f.Run(2.5f);
    f.Run(0.6f);  // loaded again
    f.mediation.FailNextDisplays(AdFormat::Interstitial);
    ASSERT_TRUE(f.ads->ShowInterstitial({}, -1, true));
    f.Run(0.1f);
    EventStream::CaptureTo(nullptr);
    std::vector<std::string> outcomes;
    for (const std::string& line : lines) {
        const auto e = nlohmann::json::parse(line);
        if (e["event"] != "ad") continue;
        EXPECT_EQ(e["kind"], "interstitial");
        outcomes.push_back(e["outcome"]);
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"completed", "display_failed"}));
}
