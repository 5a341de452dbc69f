// The win screen's reward multiplier: the pointer picks the segment it entered last, the panel shows the
// multiplied amount and skips itself on the first levels.
#include <string>

#include <gtest/gtest.h>

#include "economy/ValueManager.h"
#include "economy/ValueText.h"
#include "endgame/RewardMultiplierItem.h"
#include "endgame/RewardMultiplierItemPicker.h"
#include "endgame/RewardMultiplierPanel.h"
#include "framework/BA.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using BaseAssets::BA;
using engine::SceneObject;

namespace {

// Builds the win screen from code: a bar of segments and a pointer, each with a 2D box, and the
// panel that turns the picked multiplier into an amount. Tests move the pointer by setting its
// position and then step frames, as the contact is noticed only while frames run.
class RewardMultiplier : public ::testing::Test {
protected:
    void SetUp() override {
        BA::ResetAll();
        engine::EventStream::CaptureTo(&events);
        SceneObject* o = SceneObject::Create("Values");
        // Inactive until the list has its one entry, so the manager is switched on with it. The
        // panel test puts the money earned in the run into that entry.
        o->SetActive(false);
        values = o->AddComponent<ValueManager>();
        values->ValueList.resize(1);
        o->SetActive(true);
    }
    // Detaches the stream from the events vector before the fixture and the vector are destroyed.
    void TearDown() override {
        engine::EventStream::CaptureTo(nullptr);
        BA::ResetAll();
    }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60); }

    SceneObject* Rect(const std::string& name, float x, glm::vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name);
        if (parent) o->transform().SetParent(&parent->transform(), false);
        o->transform().SetLocalPosition({x, 0, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = size;
        return o;
    }
    // Segments of 100 units side by side from x 0, each with a highlight as its first child.
    SceneObject* Bar(std::initializer_list<float> multipliers) {
        // A segment is 98 wide on a step of 100, which leaves a gap of 2: the first ends at 49 and
        // the second begins at 51. The pointer is 6 wide, so at x 50 it covers 47 to 53 and
        // touches both. That is why the segment entered last has to decide.
        SceneObject* bar = SceneObject::Create("Segments");
        float x = 0;
        for (float m : multipliers) {
            SceneObject* segment = Rect("x" + std::to_string(static_cast<int>(m)), x, {98, 80}, bar);
            SceneObject* highlight = SceneObject::Create("Highlight");
            highlight->transform().SetParent(&segment->transform(), false);
            highlight->SetActive(false);
            segment->AddComponent<RewardMultiplierItem>()->multiplierValue = m;
            x += 100;
        }
        return bar;
    }
    // The two buttons start in the state opposite to the one the panel should give them: Continue
    // hidden, No Thanks shown. A test can then tell that the panel itself changed them. The caller
    // receives both through the out pointers.
    RewardMultiplierPanel* Panel(RewardMultiplierItemPicker* picker, SceneObject** next, SceneObject** noThanks) {
        SceneObject* o = SceneObject::Create("Multiplier");
        o->SetActive(false);
        *next = SceneObject::Create("Continue");
        (*next)->SetActive(false);
        *noThanks = SceneObject::Create("No Thanks");
        auto* earned = SceneObject::Create("Earned")->AddComponent<ValueText>();
        earned->type = ValueText::Type::Earned;
        auto* panel = o->AddComponent<RewardMultiplierPanel>();
        panel->rewardAmountText = SceneObject::Create("Amount")->AddComponent<engine::Text>();
        // A text the panel would not write itself, so a test can see that nothing was written
        // before the first contact.
        panel->rewardAmountText->text = "template";
        panel->rewardMultiplierItemPicker = picker;
        panel->_valueText = earned;
        panel->_nextButtonGO = *next;
        panel->_noThanksButtonGO = *noThanks;
        o->SetActive(true);
        return panel;
    }
    RewardMultiplierItemPicker* Pointer(float x) {
        return Rect("Pointer", x, {6, 120})->AddComponent<RewardMultiplierItemPicker>();
    }

    engine::Engine engine;
    ValueManager* values = nullptr;
    std::vector<std::string> events;
};

TEST(RewardMultiplierText, AmountsReadShortWithOneTruncatedDigit) {
    // The digit after the point is cut, not rounded: 1999 is 1.999 thousand and reads 1.9k. At
    // 100000 the unit is already millions, so that amount reads 0.1m. A whole amount below a
    // thousand has no decimal, while 1.0k and 1.0m keep theirs.
    const std::pair<float, const char*> cases[] = {{999.5f, "999.5"},   {1000.2f, "1.0k"}, {1999, "1.9k"},
                                                   {99999, "99.9k"},    {100000, "0.1m"},  {1002345, "1.0m"},
                                                   {12345678, "12.3m"}, {120, "120"},      {0, "0"}};
    for (auto [value, text] : cases) EXPECT_EQ(RewardMultiplierPanel::HandleText(value), text) << value;
}

TEST_F(RewardMultiplier, ThePointerPicksTheSegmentEnteredLastAndHighlightsIt) {
    SceneObject* bar = Bar({2, 3, 5});
    RewardMultiplierItemPicker* picker = Pointer(-200);
    Rect("Other", -200, {20, 20});  // a rectangle without a multiplier is ignored
    int changes = 0;
    // The event is static and the handler captures a local by reference, so the token is kept to
    // remove the handler before the test returns.
    const auto token = RewardMultiplierItemPicker::OnMultiplierChange.Add([&] { ++changes; });
    Frames(2);
    EXPECT_EQ(picker->PickedMultiplierValue(), 0);
    EXPECT_EQ(changes, 0);

    picker->transform().SetLocalPosition({100, 0, 0});  // onto the x3 segment
    Frames(3);
    EXPECT_EQ(picker->PickedMultiplierValue(), 3);
    // The pointer stays on the segment for three frames but the change is reported once, on
    // entering.
    EXPECT_EQ(changes, 1);
    engine::Transform* x3 = nullptr;
    // Found by name, because picking a segment moves it to the end of the bar's children: x3 was
    // made second and is now at index 2.
    for (int i = 0; i < 3; ++i)
        if (bar->transform().GetChild(i)->gameObject().name() == "x3") x3 = bar->transform().GetChild(i);
    ASSERT_NE(x3, nullptr);
    EXPECT_EQ(bar->transform().GetChild(2), x3) << "drawn above its neighbours";
    EXPECT_TRUE(x3->GetChild(0)->gameObject().activeSelf());
    EXPECT_NEAR(x3->localScale().y, 1.15f, 1e-4);

    picker->transform().SetLocalPosition({400, 0, 0});  // off the bar: leaving changes nothing
    Frames(3);
    // The last segment ends at 249, so at 400 the pointer touches none. The highlight and the
    // scale go back, but the picked value stays for the panel to use.
    EXPECT_EQ(picker->PickedMultiplierValue(), 3);
    EXPECT_FALSE(x3->GetChild(0)->gameObject().activeSelf());
    EXPECT_NEAR(x3->localScale().x, 1, 1e-4);
    RewardMultiplierItemPicker::OnMultiplierChange.Remove(token);
}

TEST_F(RewardMultiplier, ThePanelShowsTheRunsMoneyTimesThePickedMultiplier) {
    // The lowest level at which the panel stays open instead of switching itself off.
    BA::SaveData.level = 2;
    values->ValueList[0].data->earned = 600;
    Bar({1, 3});
    RewardMultiplierItemPicker* picker = Pointer(-200);
    SceneObject *next, *noThanks;
    RewardMultiplierPanel* panel = Panel(picker, &next, &noThanks);
    Frames(2);
    EXPECT_EQ(panel->rewardAmountText->text, "template") << "before the first contact";
    // The panel has hidden No Thanks, which Panel had left active, and has not shown Continue.
    EXPECT_FALSE(next->activeSelf());
    EXPECT_FALSE(noThanks->activeSelf());

    picker->transform().SetLocalPosition({0, 0, 0});  // x1
    Frames(2);
    // The reward is the run's 600 times the multiplier and the added value is what exceeds those
    // 600, so x1 adds nothing and x3 adds 1800 - 600 = 1200. RewardedMoney is a fifth of the
    // reward in both cases, 120 of 600 and 360 of 1800.
    EXPECT_FLOAT_EQ(panel->RewardValue(), 600);
    EXPECT_FLOAT_EQ(panel->AddedValue(), 0);
    EXPECT_FLOAT_EQ(panel->RewardedMoney(), 120);
    EXPECT_EQ(panel->rewardAmountText->text, "+600$");

    picker->transform().SetLocalPosition({100, 0, 0});  // x3
    Frames(2);
    EXPECT_FLOAT_EQ(panel->RewardValue(), 1800);
    EXPECT_FLOAT_EQ(panel->AddedValue(), 1200);
    EXPECT_FLOAT_EQ(panel->RewardedMoney(), 360);
    EXPECT_EQ(panel->rewardAmountText->text, "+1.8k$");
    // The event carries the full 1800, not the shortened 1.8k of the text.
    EXPECT_NE(events.back().find(R"("event":"multiplier","factor":3,"amount":1800)"), std::string::npos)
        << events.back();

    // Six frames have run already, so this makes 84, or 1.4 s, and the next 12 make 96, or 1.6 s.
    // The two checks thus lie on either side of the 1.5 s.
    Frames(78);  // the decline button comes 1.5 s after the panel started
    EXPECT_FALSE(noThanks->activeSelf());
    Frames(12);
    EXPECT_TRUE(noThanks->activeSelf());

    panel->gameObject().SetActive(false);  // a hidden panel no longer follows the pointer
    // This is the x1 segment, which would bring the reward back to 600 if the panel were still
    // listening.
    picker->transform().SetLocalPosition({0, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(panel->RewardValue(), 1800);
}

TEST_F(RewardMultiplier, TheFirstLevelsShowThePlainContinueButtonInstead) {
    for (int level : {0, 1, 2}) {
        BA::SaveData.level = level;
        SceneObject *next, *noThanks;
        // There is no bar in this test, so the pointer meets nothing and the outcome depends on
        // the level alone.
        RewardMultiplierPanel* panel = Panel(Pointer(-500), &next, &noThanks);
        Frames(1);
        SCOPED_TRACE(level);
        EXPECT_EQ(panel->gameObject().activeSelf(), level >= 2);
        EXPECT_EQ(next->activeSelf(), level <= 1);
        // Hidden at all three levels: the plain Continue button replaces it at 0 and 1, and at 2
        // its delay has barely begun after one frame.
        EXPECT_FALSE(noThanks->activeSelf());
    }
}

}  // namespace
