// Plays the real content the way a player would: taps on the interface, a debug key, a reload, a restart.
#include <filesystem>

#include <gtest/gtest.h>

#include "economy/ValueManager.h"
#include "feedback/SoundManager.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/PanelManager.h"
#include "framework/SaveStore.h"
#include "framework/UpgradeButton.h"
#include "framework/UpgradeManager.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Sprite.h"
#include "platform/sdk/AbTest.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"

using namespace BaseAssets;
namespace fs = std::filesystem;

namespace {

// One start of the program: an engine with the real content and a scripted input source to tap and
// press keys with. It leaves the data folder alone, so the test must set that before creating a
// Player, and a second Player on the same folder finds what the first one saved.
class Player {
public:
    Player() : input_(engine_.System<engine::InputSystem>().AddSource<engine::ScriptedInput>()) {
        BA::ResetAll();
        engine::MountContent(MUZZLE_CONTENT_DIR);
        engine::SceneManager::LoadSceneNow(0);
    }
    ~Player() {
        BA::ResetAll();
        engine::Resources::Clear();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }
    // `done` is asked before each frame and once more at the end, so a condition that already
    // holds costs no frame and one met in the last frame still counts.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Run(1);
        return done();
    }
    bool InMenu() {
        if (!RunUntil([] { return BA::gameStatus == BA::GameStatus::Start && PanelManager::manager; })) return false;
        Run(30);  // the scene fades in from black; the fade catches touches until it is done
        return true;
    }

    // A press and release on the middle of an interface element, found by its path from the canvas.
    void Tap(const std::string& path) {
        // A failed ASSERT leaves just this method, not the test, which goes on with its next line.
        engine::SceneObject* canvas = engine_.FindObject("Canvas");
        ASSERT_TRUE(canvas) << "no canvas";
        engine::Transform* t = canvas->transform().Find(path);
        ASSERT_TRUE(t && t->gameObject().activeInHierarchy()) << path << " is not on screen";
        auto* rect = t->gameObject().GetComponent<engine::RectTransform>();
        glm::vec3 corners[4];
        // Corners 0 and 2 lie opposite each other, so half their sum is the middle: (100, 200) and
        // (300, 260) give (200, 230).
        rect->GetWorldCorners(corners);
        const glm::vec2 middle = glm::vec2(corners[0] + corners[2]) * 0.5f;
        const int64_t now = engine::Time::frameCount();
        // Input is scheduled by frame number and has to lie ahead: at frame 100 the press comes at
        // 101 and the release at 102, and the four frames run below go past both.
        input_.Press(now + 1, middle).Release(now + 2, middle);
        Run(4);
    }
    void Key(engine::KeyCode key) {
        input_.KeyTap(engine::Time::frameCount() + 1, key);
        Run(3);
    }

private:
    // Must stay declared before `input_`: members are initialised in this order, and the reference
    // is taken from the engine's input system.
    engine::Engine engine_;
    engine::ScriptedInput& input_;
};

// Gives a readable text in place of a failure, so a failed comparison shows the path. It does not
// ask whether the element is active.
std::string Caption(const std::string& path) {
    engine::SceneObject* canvas = engine::Engine::Get().FindObject("Canvas");
    engine::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
    engine::Text* text = t ? t->gameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(no text at " + path + ")";
}

float Money() { return ValueManager::Instance->GetCurrent(Value::Type::Money); }
// -1 stands for a missing manager or upgrade, so that it cannot be taken for level 0.
int DamageLevel() {
    UpgradeData* damage = nullptr;
    return UpgradeManager::Instance && UpgradeManager::Instance->GetUpgrade("Damage", damage) ? damage->level : -1;
}

TEST(GameFlowRun, BuyPlayWinReloadAndFindItAllAgainAfterARestart) {
    const fs::path dir = fs::temp_directory_path() / ("muzzle-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Defines::SetDataDirectory(dir);
    engine::AbTest::Reset();
    engine::AbTest::SetOverride("Limit=no");
    // Declared outside both blocks, to carry the amount from the first start to the second.
    float moneyAfterRun = 0;
    {
        Player player;
        BA::developerMode = true;
        ASSERT_TRUE(player.InMenu());
        EXPECT_EQ(BA::Level(), 0);
        EXPECT_EQ(Money(), 0);

        player.Tap("Panels/Menu/Settings Button");
        player.Tap("Panels/Settings/Card/Developer");
        player.Tap("Panels/Dev/Card/Earn");
        EXPECT_EQ(Money(), 1000);
        player.Tap("Panels/Dev/Card/Close");
        player.Tap("Panels/Settings/Card/Close");

        player.Tap("Panels/Menu/Upgrade Store/Buttons/Upgrade Button");
        EXPECT_EQ(DamageLevel(), 1);
        // The first damage level costs 100: 1000 - 100 = 900.
        EXPECT_EQ(Money(), 900);

        player.Tap("Panels/Menu/Play Button");
        EXPECT_EQ(BA::gameStatus, BA::GameStatus::Playing);
        player.Key(engine::KeyCode::G);
        EXPECT_EQ(BA::gameStatus, BA::GameStatus::Win);
        EXPECT_EQ(BA::Level(), 1);
        // The status is Win at once, but the panel appears later and cannot be tapped before that.
        ASSERT_TRUE(player.RunUntil([] {
            engine::SceneObject* win = engine::Engine::Get().FindObject("Win");
            return win && win->activeInHierarchy();
        }));
        moneyAfterRun = Money();
        EXPECT_EQ(Caption("Panels/Win/Card/Earned"), "0");  // the developer's 1000 came in the menu, not in the run
        EXPECT_EQ(Caption("Panels/Win/Card/Sub"), "LEVEL COMPLETE");
        // The Lose panel is not the one on screen; Caption reads it all the same.
        EXPECT_EQ(Caption("Panels/Lose/Card/Sub"), "LEVEL FAILED");
        player.Tap("Panels/Win/Continue");
        ASSERT_TRUE(player.RunUntil([] { return BA::gameStatus == BA::GameStatus::Load; }, 10));
        ASSERT_TRUE(player.InMenu());  // the level scene again, now for level 2
        EXPECT_EQ(Money(), moneyAfterRun);
        EXPECT_EQ(DamageLevel(), 1);
    }
    {
        // The first Player is destroyed and this one resets the state in memory, so level, money
        // and upgrade have to come from the data folder.
        Player player;  // a new start of the program
        ASSERT_TRUE(player.InMenu());
        EXPECT_EQ(BA::Level(), 1);
        EXPECT_EQ(Money(), moneyAfterRun);
        EXPECT_EQ(DamageLevel(), 1);
    }
    Defines::SetDataDirectory({});
    engine::AbTest::Reset();
    fs::remove_all(dir);
}

// Takes corner 0 as the lowest x and y and corner 2 as the highest, which holds for elements that
// are not rotated.
engine::Rect ScreenRect(engine::SceneObject& o) {
    glm::vec3 c[4];
    o.GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with x from 0 to 10
// and from 10 to 20, 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GameFlowRun, TheAdsCloseControlIsClearOfTheGamesControls) {
    const fs::path dir = fs::temp_directory_path() / ("muzzle-ad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Defines::SetDataDirectory(dir);
    {
        Player player;
        engine::AdMediation::Get().SetPresentation(engine::AdPresentation::Overlay);  // as in a window
        ASSERT_TRUE(player.InMenu());
        auto* ads = Quorvex::GameUtils::AdsManager::Get();
        ASSERT_TRUE(ads);
        // An ad may take a while to load: 1800 frames are 30 seconds of game time.
        ASSERT_TRUE(player.RunUntil([ads] { return ads->IsRvReady(); }, 1800));
        ASSERT_TRUE(ads->ShowRewarded([](bool) {}));
        ASSERT_TRUE(player.RunUntil([] { return engine::AdMediation::Get().fullScreenOverlay() != nullptr; }, 120));
        engine::Transform* close = engine::AdMediation::Get().fullScreenOverlay()->transform().Find("Close");
        ASSERT_TRUE(close);
        const engine::Rect closeRect = ScreenRect(close->gameObject());
        engine::SceneObject* canvas = engine::Engine::Get().FindObject("Canvas");
        for (const char* path : {"Panels/Stats/Money", "Panels/Menu/Settings Button", "Panels/Menu/Level Text",
                                 "Panels/Menu/Play Button", "Panels/Menu/Upgrade Store", "Panels/Win/Continue"}) {
            // Just the place in the layout counts here, not whether the element is active, so the
            // Win panel's button can be checked from the menu.
            engine::Transform* t = canvas->transform().Find(path);
            ASSERT_TRUE(t) << path;
            EXPECT_FALSE(Overlap(closeRect, ScreenRect(t->gameObject()))) << path;
        }
    }
    Defines::SetDataDirectory({});
    fs::remove_all(dir);
}

TEST(GameFlowRun, DeletingTheSaveAsksFirst) {
    const fs::path dir = fs::temp_directory_path() / ("muzzle-delete-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Defines::SetDataDirectory(dir);
    {
        Player player;
        BA::developerMode = true;
        ASSERT_TRUE(player.InMenu());
        // A level other than 0 in the file tells a kept save (3) from a deleted one (0).
        BA::SetLevel(3);
        BA::Save();
        player.Tap("Panels/Menu/Settings Button");
        player.Tap("Panels/Settings/Card/Developer");
        player.Tap("Panels/Dev/Card/Delete Save");
        // A new SaveStore reads the file itself, so the check does not lean on the state in
        // memory.
        EXPECT_EQ(SaveStore(dir).Load().level, 3);
        player.Tap("Panels/Dev/Card/Confirm Delete/Box/Cancel");
        EXPECT_EQ(SaveStore(dir).Load().level, 3);
        EXPECT_EQ(BA::gameStatus, BA::GameStatus::Start);
        // Cancel ended the first request, so the question has to be brought up again.
        player.Tap("Panels/Dev/Card/Delete Save");
        player.Tap("Panels/Dev/Card/Confirm Delete/Box/Delete");
        EXPECT_EQ(SaveStore(dir).Load().level, 0);
        EXPECT_EQ(BA::gameStatus, BA::GameStatus::Load);
    }
    Defines::SetDataDirectory({});
    fs::remove_all(dir);
}

TEST(GameFlowRun, PurchasesAndSwitchesInTheMenuReachTheFileAtOnce) {
    const fs::path dir = fs::temp_directory_path() / ("muzzle-menu-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Defines::SetDataDirectory(dir);
    engine::AbTest::Reset();
    engine::AbTest::SetOverride("Limit=no");
    {
        Player player;
        ASSERT_TRUE(player.InMenu());
        UpgradeButton* store = UpgradeManager::Instance->GetButton("Damage");
        ASSERT_TRUE(store && store->data);
        EXPECT_EQ(store->background->sprite, store->data->backgroundCantAfford);  // no money yet: greyed out
        // Two different sprites could still look the same, so the colours are compared as well.
        EXPECT_NE(store->data->backgroundCantAfford->color, store->data->background->color);
        EXPECT_NE(store->data->iconCantAfford->color, store->data->icon->color);

        ValueManager::Instance->UpdateValue(Value::Type::Money, 1000);
        // The money was added directly, not through the interface, so the button is refreshed by
        // hand before its background is checked.
        store->UpdateValues();
        EXPECT_EQ(store->background->sprite, store->data->background);
        player.Tap("Panels/Menu/Upgrade Store/Buttons/Upgrade Button");
        ASSERT_EQ(DamageLevel(), 1);
        const SaveData bought = SaveStore(dir).Load();  // the window may close now: nothing is lost
        ASSERT_TRUE(bought.upgradeData.Find("Damage"));
        EXPECT_EQ(*bought.upgradeData.Find("Damage"), 1);
        ASSERT_TRUE(bought.gameValues.Find(Value::Type::Money));
        // Find returns a pointer to the stored entry, which is itself a pointer, hence the two
        // dereferences. 1000 less the price of 100 leaves 900.
        EXPECT_FLOAT_EQ((*bought.gameValues.Find(Value::Type::Money))->current, 900);

        player.Tap("Panels/Menu/Settings Button");
        ASSERT_TRUE(SoundManager::scr);  // the level scene's sound manager plays the button's click
        // Stays false if the list has no Select entry. The check follows the tap directly, while
        // the click can still be heard.
        bool clicked = false;
        for (const SoundManager::Sound& sound : SoundManager::scr->soundList)
            if (sound.sound == SoundManager::SoundEffect::Select) clicked = sound.source && sound.source->isPlaying();
        EXPECT_TRUE(clicked);
        player.Tap("Panels/Settings/Card/Sound/Switch");
        // No Save() is called here: the tap on the switch alone has to bring the setting into the
        // file.
        EXPECT_FALSE(SaveStore(dir).Load().sounds);
    }
    // The Player's block has ended, so its destructor ran with the folder still set; the folder is
    // removed last.
    Defines::SetDataDirectory({});
    engine::AbTest::Reset();
    fs::remove_all(dir);
}

}  // namespace
