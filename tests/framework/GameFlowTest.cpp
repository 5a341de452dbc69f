/*
 * Drives the game's start, play, end and reload flow the way a scene would, and checks what a
 * player or a later start would notice. The run state sits in static members of BA, so the fixture
 * resets it around each test and points the data folder at a private one. Tests build scene
 * objects by hand, call BA or a panel manager, and step the engine when something needs frames,
 * such as a delayed panel, a key tap or a fade. Results are read back from panel states, captured
 * log lines, event counters and the record on disk, which a new SaveStore reads instead of
 * trusting memory.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "framework/BA.h"
#include "framework/ButtonClick.h"
#include "framework/Defines.h"
#include "framework/DeveloperOnly.h"
#include "framework/FadeScript.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/LevelScript.h"
#include "framework/PanelManager.h"
#include "framework/SaveStore.h"
#include "framework/SettingsToggle.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/sdk/AbTest.h"
#include "platform/sdk/HapticService.h"
#include "platform/ui/Image.h"

using namespace BaseAssets;
using engine::Engine;
using engine::SceneObject;
namespace fs = std::filesystem;

namespace {

// A fresh game state over a private data folder, with debug logging on so refusals can be read.
class Flow : public ::testing::Test {
protected:
    // The process id in the folder name keeps test programs that run side by side apart. The data
    // directory is set before the settings are loaded, and the Limit answer is pinned to "no"
    // because scene choice and gun limits depend on it.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("muzzle-flow-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Defines::SetDataDirectory(dir_);
        engine::AbTest::Reset();
        engine::AbTest::SetOverride("Limit=no");
        BA::ResetAll();
        BA::LoadSettingsData();
        BA::Settings->debugs = true;
        BA::Settings->haptics = true;
    }
    void TearDown() override {
        // BA, AbTest and Defines hold static state that outlives the fixture, so it is put back
        // here and not left for the next test to find.
        BA::ResetAll();
        engine::AbTest::Reset();
        Defines::SetDataDirectory({});
        fs::remove_all(dir_);
    }
    // Tells whether a record file is there, not how many saves were made: two saves still give 1.
    // Tests that must see a further save delete the file first and look again.
    int Saves() const { return fs::exists(dir_ / "save.data") ? 1 : 0; }
    Engine engine;
    fs::path dir_;
};

// Panels of every type under one root, the manager beside them.
struct PanelRig {
    // The scene objects are reached by raw pointer and are not freed with the rig. After
    // engine::Destroy(root) neither the panels nor the manager may be used through it.
    SceneObject* root = SceneObject::Create("Canvas");
    std::vector<SceneObject*> panels;
    PanelManager* manager = nullptr;
    // Panels keep the order of `types`, so tests address them by index, as in panels[2] for the
    // third type. The manager is added last, when the panels it looks after are already under the
    // root.
    explicit PanelRig(std::vector<PanelType> types) {
        for (PanelType type : types) {
            SceneObject* p = SceneObject::Create("panel", &root->transform());
            p->AddComponent<PanelTypeHolder>()->panelType = type;
            panels.push_back(p);
        }
        manager = SceneObject::Create("Panels", &root->transform())->AddComponent<PanelManager>();
    }
    // Looks at the first panel of the type. A type that the rig was not given also reads as false,
    // so a check for "not shown" means something only for a type in the rig's list.
    bool Shown(PanelType type) const {
        for (SceneObject* p : panels)
            if (p->GetComponent<PanelTypeHolder>()->panelType == type) return p->activeSelf();
        return false;
    }
};

TEST_F(Flow, RunEndsOnceAndCountsTheLevel) {
    std::vector<std::string> order;
    // Both callbacks note the level at the moment they run, which shows that the win is raised
    // before the level is counted and the end after it.
    BA::onWin.Add([&] { order.push_back("win at level " + std::to_string(BA::Level())); });
    BA::onEnd.Add([&] { order.push_back("end at level " + std::to_string(BA::Level())); });
    engine::LogCapture log;
    BA::GamePlay();
    BA::GameEnd(true);
    EXPECT_EQ(order, (std::vector<std::string>{"win at level 0", "end at level 1"}));
    EXPECT_EQ(Saves(), 1);
    // With the file gone, a save made by the second GameEnd would bring it back and be seen.
    fs::remove(dir_ / "save.data");
    BA::GameEnd(true);  // refused: nothing raised, counted or saved
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(BA::Level(), 1);
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(log.Contains("Game Already Ended"));
    EXPECT_EQ(SaveStore(dir_).Read().status, SaveStore::ReadResult::Status::Missing);
}

TEST_F(Flow, RefusedStateCallsLogTheirMessages) {
    engine::LogCapture log;
    BA::GameStart();
    BA::GameStart();
    BA::GamePlay();
    BA::GamePlay();
    // The status is set by hand so that ReloadScene meets a load in progress and is refused,
    // without a real reload having been started.
    BA::gameStatus = BA::GameStatus::Load;
    BA::ReloadScene();
    for (const char* line :
         {"GameStart", "Game Already Started", "GamePlay", "Game Already Playing", "Game Already Loading"})
        EXPECT_TRUE(log.Contains(line)) << line;
}

TEST_F(Flow, LostRunWithPassShowsTheLosePanelBeforeTheLoseNotification) {
    PanelRig rig({PanelType::menu, PanelType::win, PanelType::lose, PanelType::alwaysOpen, PanelType::stats});
    bool losePanelWhenNotified = false;
    // The panel state is sampled inside the notification. A check after GameEnd returns would pass
    // with either order, because the delay is 0 and both have happened by then.
    BA::onLose.Add([&] { losePanelWhenNotified = rig.Shown(PanelType::lose); });
    BA::GameEnd(false, 0, true, false);
    EXPECT_EQ(BA::Level(), 1);
    EXPECT_TRUE(losePanelWhenNotified);
    EXPECT_FALSE(rig.Shown(PanelType::menu));
}

TEST_F(Flow, DelayedEndPanelWaitsRealTimeAndSavesAgain) {
    SceneObject* root = SceneObject::Create("Root");
    root->AddComponent<BA>();  // loads settings and record again
    // Loading replaced the settings that SetUp had changed, so debug logging has to be switched on
    // again.
    BA::Settings->debugs = true;
    PanelRig rig({PanelType::game, PanelType::win, PanelType::alwaysOpen});
    engine.Step(1.0 / 60);
    engine::Time::SetTimeScale(0);  // a stopped game clock does not stretch the delay
    // The delay is 2 seconds. At 60 frames a second, 110 frames are about 1.83 s, so the panel
    // must still be closed, and 125 frames are about 2.08 s, so it must be open.
    BA::GameEnd(true, 2, false, true);
    EXPECT_EQ(Saves(), 1);
    // Only memory changes here. The file keeps 0 from the save made at once, so finding 42 later
    // proves that a second save ran when the panel opened.
    BA::SaveData.highScore = 42;  // changed during the delay
    engine.StepFrames(110);
    EXPECT_FALSE(rig.Shown(PanelType::win));
    EXPECT_EQ(SaveStore(dir_).Load().highScore, 0);
    engine.StepFrames(15);
    EXPECT_TRUE(rig.Shown(PanelType::win));
    EXPECT_EQ(SaveStore(dir_).Load().highScore, 42);
    // The time scale is static and is put back to normal for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(Flow, EndPanelAfterTheSceneWasReplacedTouchesNothing) {
    SceneObject* root = SceneObject::Create("Root");
    root->AddComponent<BA>();
    // Made on the heap so that it can be dropped in the middle of the test. `delete rig` frees
    // only the struct; the scene objects go through engine::Destroy.
    auto* rig = new PanelRig({PanelType::win});
    BA::GameEnd(true, 0.5f, false, true);
    engine::Destroy(rig->root);
    delete rig;
    // The delay of 0.5 s is about 30 frames, so 60 frames take the routine well past the point
    // where it would open the panel.
    engine.StepFrames(60);  // the routine runs with the panel manager gone
    EXPECT_FALSE(PanelManager::manager);
}

TEST_F(Flow, EndPanelRoutineEndsWithItsScene) {
    // This root with BA stays alive while the panels are exchanged, so the wait is cut short by
    // the change of scene and not by the loss of BA.
    SceneObject* root = SceneObject::Create("Root");
    root->AddComponent<BA>();
    auto* old = new PanelRig({PanelType::menu, PanelType::win});
    engine.Step(1.0 / 60);
    BA::GameEnd(true, 0.5f, false, true);
    engine::Destroy(old->root);
    delete old;
    engine.Step(1.0 / 60);
    PanelRig next({PanelType::menu, PanelType::win});  // the next level's scene is up during the delay
    engine.Step(1.0 / 60);
    // The new manager has started and set the status back to Start. Without that the checks below
    // would say nothing about a late routine meeting a new level.
    ASSERT_EQ(BA::gameStatus, BA::GameStatus::Start);
    // Removes the file written by the immediate save, so that a late second save from the old run
    // would show up as a new file.
    fs::remove(dir_ / "save.data");
    engine.StepFrames(60);
    EXPECT_TRUE(next.Shown(PanelType::menu));
    EXPECT_FALSE(next.Shown(PanelType::win));
    EXPECT_EQ(Saves(), 0);
}

TEST_F(Flow, AFailedSaveIsReportedAndTheNextSavePointTriesAgain) {
    // An ordinary file stands where the folder should be. No file can be created beneath it,
    // whatever rights the tests run with.
    const fs::path blocked = dir_ / "not-a-folder";
    std::ofstream(blocked) << "x";
    Defines::SetDataDirectory(blocked);
    std::vector<std::string> events;
    engine::EventStream::CaptureTo(&events);
    engine::LogCapture log;
    BA::GamePlay();
    BA::GameEnd(true);  // the game goes on: the level counts although the record could not be written
    EXPECT_EQ(BA::Level(), 1);
    // The search depends on letter case: the failure line contains "saved" in small letters and
    // must not count as the success line "Saved".
    EXPECT_FALSE(log.Contains("Saved"));
    EXPECT_TRUE(log.Contains("The record was not saved"));
    // Stops here when the count is wrong, because the next line indexes the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("\"event\":\"save_failed\",\"reason\":"), std::string::npos) << events[0];
    Defines::SetDataDirectory(dir_);
    BA::Save();
    EXPECT_TRUE(log.Contains("Saved"));
    EXPECT_EQ(SaveStore(dir_).Load().level, 1);
    // The stream holds a pointer to the local vector, so it is detached before the vector goes out
    // of scope.
    engine::EventStream::CaptureTo(nullptr);
}

// The record starts with sounds and haptics both on. Reading it through a new SaveStore shows that
// the toggle itself wrote the file, and the untouched sounds value shows that only the named
// setting was switched.
TEST_F(Flow, ASwitchChangeReachesTheFileAtOnce) {
    auto* toggle = SceneObject::Create("Switch")->AddComponent<SettingsToggle>();
    toggle->setting = "Haptics";
    toggle->Toggle();
    EXPECT_FALSE(SaveStore(dir_).Load().haptics);
    EXPECT_TRUE(SaveStore(dir_).Load().sounds);
}

TEST_F(Flow, DeveloperPanelAndDebugKeysNeedDeveloperMode) {
    auto& input = engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>();
    SceneObject::Create("Root")->AddComponent<BA>();
    PanelRig rig({PanelType::menu, PanelType::game, PanelType::dev, PanelType::alwaysOpen});
    rig.panels[2]->SetActive(false);  // the developer panel starts closed
    auto* way = SceneObject::Create("Developer Button")->AddComponent<DeveloperOnly>();
    engine.Step(1.0 / 60);
    EXPECT_FALSE(way->gameObject().activeSelf());
    rig.manager->ActivateDev();
    EXPECT_FALSE(rig.Shown(PanelType::dev));
    // Taps are scheduled by frame number, one frame ahead of the current one. Three steps leave
    // room for the press, the release and the reaction to them.
    input.KeyTap(engine::Time::frameCount() + 1, engine::KeyCode::F);
    engine.StepFrames(3);
    EXPECT_EQ(BA::gameStatus, BA::GameStatus::Start);

    // The same two actions are repeated with the mode on. The first half would prove little if the
    // key or the panel did nothing in either mode.
    BA::developerMode = true;
    rig.manager->ActivateDev();
    EXPECT_TRUE(rig.Shown(PanelType::dev));
    input.KeyTap(engine::Time::frameCount() + 1, engine::KeyCode::F);
    engine.StepFrames(3);
    EXPECT_EQ(BA::gameStatus, BA::GameStatus::Playing);

    // Switched off by hand first, so that only the file named "developer" can turn it on again
    // when the next BA starts. The file's presence is enough; it has no content.
    BA::developerMode = false;
    std::ofstream(dir_ / "developer") << "";
    SceneObject::Create("Next start")->AddComponent<BA>();
    EXPECT_TRUE(BA::developerMode);
}

TEST_F(Flow, EscapeClosesTheDeveloperPanelThenTheSettings) {
    auto& input = engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>();
    BA::developerMode = true;
    PanelRig rig({PanelType::menu, PanelType::settings, PanelType::dev, PanelType::alwaysOpen});
    rig.panels[2]->SetActive(false);
    rig.manager->SettingsPanel();
    rig.manager->ActivateDev();
    engine.Step(1.0 / 60);
    // One full tap of Escape. Each call should close one thing at most: the developer panel first,
    // since it lies over the settings, then the settings, which brings back the menu.
    auto escape = [&] {
        input.KeyTap(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
        engine.StepFrames(3);
    };
    escape();
    EXPECT_FALSE(rig.Shown(PanelType::dev));
    EXPECT_TRUE(rig.Shown(PanelType::settings));
    escape();
    EXPECT_FALSE(rig.Shown(PanelType::settings));
    EXPECT_TRUE(rig.Shown(PanelType::menu));
    escape();  // nothing left to close
    EXPECT_TRUE(rig.Shown(PanelType::menu));
}

TEST_F(Flow, TheLevelAsksForSixtyFramesASecond) {
    // A different starting value, so that the 60 can only come from the GameManager.
    engine::Time::SetTargetFrameRate(0);
    SceneObject::Create("Managers")->AddComponent<GameManager>();
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
}

TEST_F(Flow, ReloadDropsTheOldSceneSubscribersAndFadesFirst) {
    SceneObject* fadeObject = SceneObject::Create("Fade");
    fadeObject->AddComponent<engine::Image>();
    auto* fade = fadeObject->AddComponent<FadeScript>();
    engine.Step(1.0 / 60);
    int ended = 0, reloaded = 0;
    BA::onEnd.Add([&] { ++ended; });
    BA::onReload.Add([&] { ++reloaded; });
    // ReloadScene is refused while a load is under way, so the test begins from a status that
    // allows it.
    BA::gameStatus = BA::GameStatus::Start;
    engine::LogCapture log;
    BA::ReloadScene(1);
    BA::ReloadScene(1);  // a load is already under way
    EXPECT_EQ(reloaded, 1);
    EXPECT_TRUE(log.Contains("Game Already Loading"));
    EXPECT_TRUE(fade->animate);
    // Taken out of the loading status by hand, so that GameEnd is not refused. The zero count then
    // means that the subscriber was dropped, not that nothing was raised.
    BA::gameStatus = BA::GameStatus::Playing;
    BA::GameEnd(true);
    EXPECT_EQ(ended, 0);
}

TEST_F(Flow, FadeCompletesOnTheNineteenthStep) {
    SceneObject* o = SceneObject::Create("Fade");
    auto* image = o->AddComponent<engine::Image>();
    auto* fade = o->AddComponent<FadeScript>();
    // At 0.02 s a step, 0.375 / 0.02 = 18.75, so the fade is unfinished after 18 steps and
    // complete on the 19th.
    BA::Settings->otherSettings.fadeTime = 0.375f;
    engine.Step(0);  // starts with a fade from black
    int steps = 0;
    bool done = false;
    FadeScript::StartFade(true, [&] { done = true; });
    // The limit of 100 turns a fade that never calls back into a failed count instead of an
    // endless loop.
    while (!done && steps < 100) {
        engine.Step(0.02);
        ++steps;
    }
    EXPECT_EQ(steps, 19);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_FALSE(fade->animate);
}

TEST_F(Flow, SceneIndexFollowsTheLevelSequence) {
    engine.buildScenes().assign(25, "scene");
    BA::Settings->loopStart = 3;
    // Pairs of level and scene. Levels 0 to 11 take scenes 1 to 12 in turn. From level 12 on,
    // scenes 3 to 12 repeat, ten in all: level 21 is the tenth and gives scene 12, level 22 begins
    // again at 3.
    const std::pair<int, int> loopThree[] = {{0, 1}, {11, 12}, {12, 3}, {21, 12}, {22, 3}};
    for (auto [level, scene] : loopThree) {
        BA::SetLevel(level);
        EXPECT_EQ(BA::SceneIndex(), scene) << "level " << level;
    }
    // A loop start of 0 acts as scene 1, so the loop has twelve scenes: level 12 gives 1 and level
    // 23 gives 12. The start of 40 further down is held to scene 12, which then repeats alone.
    BA::Settings->loopStart = 0;
    BA::SetLevel(12);
    EXPECT_EQ(BA::SceneIndex(), 1);
    BA::SetLevel(23);
    EXPECT_EQ(BA::SceneIndex(), 12);
    BA::Settings->loopStart = 40;
    BA::SetLevel(30);
    EXPECT_EQ(BA::SceneIndex(), 12);
    // The limit sample uses the same sequence moved up by 12: level 0 gives 1 + 12 = 13, and level
    // 12 gives 3 + 12 = 15.
    engine::AbTest::SetOverride("Limit=yes");
    BA::Settings->loopStart = 3;
    BA::SetLevel(0);
    EXPECT_EQ(BA::SceneIndex(), 13);
    BA::SetLevel(12);
    EXPECT_EQ(BA::SceneIndex(), 15);
    engine.buildScenes().assign(2, "scene");  // too few scenes: a remainder by zero gives the dividend
    BA::Settings->loopStart = 0;
    BA::SetLevel(5);
    EXPECT_EQ(BA::SceneIndex(), 1 + 5 + 12);
}

TEST_F(Flow, HapticsNeedBothSwitches) {
    auto& haptics = engine::HapticService::Get();
    // The service is shared by the whole program, so plays from earlier tests are cleared before
    // counting.
    haptics.ClearHistory();
    BA::PlayHaptic(BA::HapticTypes::HeavyImpact);
    BA::SetHaptics(false);
    BA::PlayHaptic(BA::HapticTypes::HeavyImpact);
    BA::SetHaptics(true);
    BA::Settings->haptics = false;
    BA::PlayHaptic(BA::HapticTypes::HeavyImpact);
    BA::Settings->haptics = true;
    BA::PlayHaptic(BA::HapticTypes::None);
    // Only the first call plays. The second has the player's switch off, the third the settings
    // switch off, and the last has both on but asks for None.
    EXPECT_EQ(haptics.playCount(), 1);
}

TEST_F(Flow, SafePoolMakesACopyWhenEmpty) {
    SceneObject* templ = SceneObject::Create("Item");
    auto* item = templ->AddComponent<PanelTypeHolder>();
    std::vector<PanelTypeHolder*> pool;
    PanelTypeHolder* got = BA::GetPoolObjectSafe<PanelTypeHolder>(item, nullptr, pool);
    ASSERT_TRUE(got);
    EXPECT_NE(got, item);
    // The copy is handed straight to the caller; the pool does not keep track of it until
    // PutPoolObject gives it back.
    EXPECT_TRUE(pool.empty());
    BA::PutPoolObject(got, pool);
    // The two new copies line up behind the returned object. Taking from the back would give one
    // of them instead.
    BA::CreatePool<PanelTypeHolder>(item, 2, nullptr, pool);
    EXPECT_EQ(BA::GetPoolObject(pool), got);  // first in, first out
}

TEST_F(Flow, PanelSetsFollowTheRunAndMissingPanelsWarn) {
    PanelRig rig(
        {PanelType::menu, PanelType::game, PanelType::win, PanelType::stats, PanelType::dev, PanelType::alwaysOpen});
    // Index 4 is the developer panel. It is opened by hand to show that changes of the panel set
    // leave it alone.
    rig.panels[4]->SetActive(true);
    EXPECT_TRUE(rig.Shown(PanelType::menu) && rig.Shown(PanelType::stats) && rig.Shown(PanelType::alwaysOpen));
    engine.Step(1.0 / 60);
    EXPECT_EQ(BA::gameStatus, BA::GameStatus::Start);
    rig.manager->PlayGame();
    EXPECT_TRUE(rig.Shown(PanelType::game) && !rig.Shown(PanelType::menu));
    EXPECT_TRUE(rig.Shown(PanelType::dev));  // never switched off
    engine::LogCapture log;
    rig.manager->SettingsPanel();
    EXPECT_TRUE(log.Contains("Panel not found: settings"));
    EXPECT_TRUE(rig.Shown(PanelType::alwaysOpen));
}

TEST_F(Flow, PanelOperationsMoveTheLevelAndSave) {
    PanelRig rig({PanelType::menu});
    BA::gameStatus = BA::GameStatus::Win;
    BA::SetLevel(1);
    int ends = 0;
    BA::onEnd.Add([&] { ++ends; });
    rig.manager->NextScene();
    EXPECT_EQ(BA::Level(), 2);
    EXPECT_EQ(ends, 1);  // raised before the reload drops the subscribers
    EXPECT_EQ(SaveStore(dir_).Load().level, 2);
    // NextScene has begun a reload, so the status is put back to Win before the next operation is
    // tried.
    BA::gameStatus = BA::GameStatus::Win;
    BA::SaveData.highScore = 9;
    rig.manager->DeleteSave();
    EXPECT_EQ(BA::Level(), 0);
    // Deleting leaves a fresh default record on disk, so the read finds a file and does not report
    // Missing.
    EXPECT_EQ(SaveStore(dir_).Read().status, SaveStore::ReadResult::Status::Loaded);
    EXPECT_EQ(SaveStore(dir_).Load().highScore, 0);
}

TEST_F(Flow, LevelTemplatesPlayOnceThenLoopOverTheNonTutorialOnes) {
    SceneObject* o = SceneObject::Create("Levels");
    // The object is off while the fields are filled in, so the manager becomes active with its
    // final values.
    o->SetActive(false);
    auto* levels = o->AddComponent<LevelManager>();
    levels->levelCount = 20;
    levels->tutorialLevels = {1, 2, 3};
    levels->spawn = false;
    o->SetActive(true);
    // Levels 0 to 19 take templates 1 to 20. After that the 17 templates that are not tutorials, 4
    // to 20, repeat: level 20 gives 4, level 36 gives 20, and level 37 gives 4 again.
    const std::pair<int, int> expected[] = {{0, 1}, {19, 20}, {20, 4}, {36, 20}, {37, 4}};
    for (auto [level, templ] : expected) {
        BA::SetLevel(level);
        // Clears what the previous choice left behind, so that each level is chosen as if it were
        // the first.
        levels->lvlList.clear();
        levels->looped = false;
        levels->SpawnLevel();  // no templates in this test: only the choice is checked
        EXPECT_EQ(levels->levelName, templ) << "level " << level;
    }
}

TEST_F(Flow, LimitsApplyOnlyInTheLimitSample) {
    auto* script = SceneObject::Create("Level")->AddComponent<LevelScript>();
    script->_gunDamageLimit = 10;
    script->_gateLimitIncreaseAmountPerLevel = 5;
    BA::SaveData.gateLevel = 2;
    EXPECT_EQ(script->GunDamageLimit(), 100000);
    engine::AbTest::SetOverride("Limit=yes");
    // The base limit of 10 plus 5 for each of the 2 gate levels gives 20. Outside the sample the
    // same script answers 100000.
    EXPECT_EQ(script->GunDamageLimit(), 20);
    int changes = 0;
    LevelScript::OnGateLevelChange.Add([&] { ++changes; });
    script->UpgradeGateCapacityLevel();
    EXPECT_EQ(BA::SaveData.gateLevel, 3);
    EXPECT_EQ(changes, 1);
    // The event is static and its callback refers to a local counter, so it must not outlive this
    // test.
    LevelScript::OnGateLevelChange.Clear();
}

}  // namespace

namespace {

TEST_F(Flow, ButtonsActOnClickOrOnHoldAndSingleClicksOnce) {
    BA::developerMode = true;  // the probe below opens the developer panel
    SceneObject* o = SceneObject::Create("Button");
    auto* button = o->AddComponent<ButtonClick>();
    auto* target = SceneObject::Create("Target")->AddComponent<PanelManager>();
    // The target has no panels, so every ActivateDev call logs one warning. The number of warnings
    // therefore counts how often the button acted, and `warnings` is the total expected so far.
    button->onClick.bindings.push_back({&target->gameObject(), "PanelManager", "ActivateDev", {}});
    int warnings = 0;
    engine::LogCapture log;
    engine::PointerEventData e;
    button->OnPointerDown(e);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings);  // a plain button waits for the click
    button->OnPointerUp(e);
    button->OnPointerClick(e);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), ++warnings);  // acted: "Panel not found: dev"

    button->callOnHold = true;
    button->OnPointerDown(e);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), ++warnings);
    button->OnPointerClick(e);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), warnings);  // not again on the click

    button->callOnHold = false;
    button->singleClick = true;
    button->OnPointerClick(e);
    button->OnPointerClick(e);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), ++warnings);
}

TEST_F(Flow, ButtonsSquashWhileHeldAndComeBack) {
    SceneObject* o = SceneObject::Create("Button");
    auto* button = o->AddComponent<ButtonClick>();
    engine.Step(1.0 / 60);
    engine::PointerEventData e;
    button->OnPointerDown(e);
    // Half a second is enough for the squash to settle near 0.875, hence the small tolerance.
    // After release the scale must be exactly 1, or repeated presses would slowly change the
    // button's size.
    engine.StepFrames(30);
    EXPECT_NEAR(o->transform().localScale().x, 0.875f, 1e-4);
    button->OnPointerUp(e);
    engine.StepFrames(30);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 1);
    EXPECT_FALSE(button->startAnimate);
}

TEST_F(Flow, EachPlayerKeepsAFixedAnswerPerSample) {
    engine::AbTest::Reset();
    const bool first = engine::AbTest::IsPlayerSample("Gun");
    engine::AbTest::Reset();  // a new start of the program reads the stored answer
    EXPECT_EQ(engine::AbTest::IsPlayerSample("Gun"), first);
    EXPECT_TRUE(fs::exists(dir_ / "abtest.json"));
    // The first answer is a matter of chance, so the override is set to its opposite. Agreement
    // then cannot come from the stored answer.
    engine::AbTest::SetOverride("Gun=" + std::string(first ? "no" : "yes"));
    EXPECT_EQ(engine::AbTest::IsPlayerSample("Gun"), !first);
}

}  // namespace
