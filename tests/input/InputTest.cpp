/*
 * Feeds pointer and key events into the engine and checks what game code sees of them frame by
 * frame. One half uses a script with fixed frame numbers, the other pushes real SDL events through
 * the SDL source; both reach the same static Input and TouchInput state when the engine steps. A
 * press and its release are never shown in the same frame: the later event waits for the next one.
 * The last tests cover window visibility and the scancode table, which need no engine.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInput.h"
#include "platform/input/TouchInput.h"
#include "platform/input/WindowActivity.h"

using namespace engine;

namespace {

// Writes what game code sees in its update, one letter group per frame: D(own) H(eld) U(p) or '-'.
class PointerRecorder : public Component {
public:
    // One entry per update, so index 0 belongs to frame 1.
    std::vector<std::string> frames;
    void OnUpdate() override {
        std::string s;
        s += Input::GetMouseButtonDown(0) ? 'D' : '-';
        s += Input::GetMouseButton(0) ? 'H' : '-';
        s += Input::GetMouseButtonUp(0) ? 'U' : '-';
        frames.push_back(s);
    }
};

// Member order matters: the engine has to exist before a source can be added to it and before an
// object can be created in its scene.
struct InputFixture : ::testing::Test {
    Engine engine;
    ScriptedInput& script = engine.System<InputSystem>().AddSource<ScriptedInput>();
    PointerRecorder* recorder = SceneObject::Create("recorder")->AddComponent<PointerRecorder>();
    void Run(int frames) { engine.StepFrames(frames); }
};

// Same three letters as the recorder, but for a key and read after a step instead of during an
// update.
std::string KeyTrace(KeyCode key) {
    std::string s;
    s += Input::GetKeyDown(key) ? 'D' : '-';
    s += Input::GetKey(key) ? 'H' : '-';
    s += Input::GetKeyUp(key) ? 'U' : '-';
    return s;
}

}  // namespace

TEST_F(InputFixture, PressHoldReleaseEachShowForTheirFramesOnly) {
    script.Press(2, {100, 200}).Move(3, {150, 260}).Release(4);
    Run(5);
    EXPECT_EQ(recorder->frames, (std::vector<std::string>{"---", "DH-", "-H-", "--U", "---"}));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(150, 260));  // a release without a position stays put
}

TEST_F(InputFixture, PressAndReleaseInOneFrameAreBothSeenInOrder) {
    std::vector<std::string> fingers;
    // Appends the frame number to the name, which shows the order of the callbacks as well as the
    // frame they came in.
    auto note = [&](const char* what) { fingers.push_back(what + std::to_string(Time::frameCount())); };
    TouchInput::OnFingerDown.Add([&](const Finger&) { note("down@"); });
    TouchInput::OnFingerUp.Add([&](const Finger&) { note("up@"); });
    // Both fall on frame 2, but the release is held back to frame 3. Otherwise code that only
    // looks once per update could miss the tap.
    script.Press(2, {10, 10}).Release(2);
    // The release at frame 6 goes through, so the press scripted for that same frame moves to 7.
    // Its own release at 8 is not delayed.
    script.Press(5, {10, 10}).Release(6).Press(6, {20, 20}).Release(8);  // a quick second tap
    Run(9);
    EXPECT_EQ(recorder->frames,
              (std::vector<std::string>{"---", "DH-", "--U", "---", "DH-", "--U", "DH-", "--U", "---"}));
    EXPECT_EQ(fingers, (std::vector<std::string>{"down@2", "up@3", "down@5", "up@6", "down@7", "up@8"}));
}

TEST_F(InputFixture, KeysGoDownAndUpForOneFrameAndKeepTheirOrder) {
    script.KeyDown(2, KeyCode::F).KeyUp(4, KeyCode::F);
    // R is tapped within one frame and G is pressed after it in that same frame: G waits behind R's release.
    script.KeyDown(6, KeyCode::R).KeyUp(6, KeyCode::R).KeyDown(6, KeyCode::G);
    std::vector<std::string> f, r, g;
    // Steps one frame at a time, because the down and up flags last for a single frame and have to
    // be read before the next step.
    for (int i = 0; i < 8; ++i) {
        engine.Step(1.0 / 60);
        f.push_back(KeyTrace(KeyCode::F));
        r.push_back(KeyTrace(KeyCode::R));
        g.push_back(KeyTrace(KeyCode::G));
    }
    EXPECT_EQ(f, (std::vector<std::string>{"---", "DH-", "-H-", "--U", "---", "---", "---", "---"}));
    EXPECT_EQ(r, (std::vector<std::string>{"---", "---", "---", "---", "---", "DH-", "--U", "---"}));
    EXPECT_EQ(g, (std::vector<std::string>{"---", "---", "---", "---", "---", "---", "DH-", "-H-"}));
}

TEST_F(InputFixture, FingersTakeTheLowestFreeIndexAndEndedTouchesShowForOneFrame) {
    script.Press(1, {10, 10}, 7).Press(2, {20, 20}, 8);  // caller names 7 and 8 become indices 0 and 1
    script.Release(3, 7).Press(4, {30, 30}, 9).Move(5, {35, 30}, 9);
    // After two frames finger 7 has been down for a frame without moving and is stationary, while
    // finger 8 has just begun.
    Run(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Run(1);
    // The lifted finger is still counted in the frame of its release, so game code gets to see the
    // ended phase. Its index becomes free only afterwards.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));  // finger 0 is the primary pointer
    Run(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);  // the new finger reuses index 0
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 30));
    Run(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move from x 30 to x 35 gives a delta of 5. The other finger keeps index 1 and its
    // position while index 0 changes hands.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(5, 0));
    EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(20, 20));
}

// Each frame becomes one piece of text: touch count, Space trace, pointer position, then the
// finger indices. The whole run can then be compared as a single string.
TEST(ScriptedInput, SameScriptGivesTheSameRunAndLateEventsAreNotLost) {
    auto run = [] {
        Engine engine;
        auto& script = engine.System<InputSystem>().AddSource<ScriptedInput>();
        // The drag covers (200, 400) in four frames, so it moves by (50, 100) a frame: 150,200 at
        // frame 3 and its end, 300,500, at frame 6. The second finger overlaps it from frame 5 to
        // 9.
        script.Drag(2, {100, 100}, {300, 500}, 4).KeyTap(3, KeyCode::Space).Press(5, {50, 60}, 1).Release(9, 1);
        std::string out;
        for (int i = 1; i <= 10; ++i) {
            engine.Step(1.0 / 60);
            // Added after frame 7 was stepped, so it shows at frame 8, where it takes the free
            // index 0 and the pointer jumps to 1,2.
            if (i == 7) script.Press(2, {1, 2}, 3);  // already past: comes out at the next poll
            const glm::vec2 p = Input::mousePosition();
            out += std::to_string(Input::touchCount()) + KeyTrace(KeyCode::Space) + std::to_string(int(p.x)) + "," +
                   std::to_string(int(p.y)) + ";";
            for (int t = 0; t < Input::touchCount(); ++t) out += std::to_string(Input::GetTouch(t).fingerId);
            out += "|";
        }
        return out;
    };
    const std::string first = run();
    EXPECT_EQ(first,
              "0---0,0;|1---100,100;0|1DH-150,200;0|1--U200,300;0|2---250,400;01|2---300,500;01|1---300,500;1|"
              "2---1,2;01|2---1,2;01|1---1,2;0|");
    // The second run has a new engine in the same process, so input state left over from the first
    // would make the strings differ.
    EXPECT_EQ(run(), first);
}

TEST(TouchInput, NotificationsCarryIndexAndPositionAndEndWithTheEngine) {
    // Declared outside the block because it is read after the engine is gone, and the callback
    // holds a reference to it.
    std::vector<Finger> downs;
    {
        Engine engine;
        engine.System<InputSystem>().AddSource<ScriptedInput>().Press(1, {40, 50}).Press(1, {60, 70}, 1);
        TouchInput::OnFingerDown.Add([&](const Finger& f) { downs.push_back(f); });
        engine.Step(1.0 / 60);
    }
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[1].index, 1);
    EXPECT_EQ(downs[1].screenPosition, glm::vec2(60, 70));
    EXPECT_EQ(TouchInput::OnFingerDown.Count(), 0u);  // a later engine never calls into a finished one
}

// ------------------------------------------------------------------ SDL

namespace {

// Runs SDL with its event subsystem alone and no window, so the source is given its surface size
// of 720 x 1280 directly.
struct SdlFixture : ::testing::Test {
    Engine engine;
    SdlInputSource* sdl = nullptr;
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Starting SDL may queue events of its own; they are removed so that each test sees only
        // what it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        sdl = &engine.System<InputSystem>().AddSource<SdlInputSource>(glm::ivec2(720, 1280));
    }
    void TearDown() override { SDL_Quit(); }
    // SDL copies the event into its queue, so a local one is fine. SDL_PushEvent returns 1 on
    // success, 0 if a filter dropped the event and a negative number on error.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Coordinates are SDL's, counted from the top left. The rest of the union is zeroed, and the
    // default device id stands for an ordinary mouse.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }
};

}  // namespace

TEST_F(SdlFixture, MouseActsAsTheFingerWithABottomLeftOrigin) {
    std::vector<Finger> downs;
    TouchInput::OnFingerDown.Add([&](const Finger& f) { downs.push_back(f); });
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));  // made up by SDL from a touch: dropped
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 1);
    // SDL's y of 200 from the top becomes 1280 - 200 = 1080 from the bottom.
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 1080));
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].index, 0);

    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlFixture, FingersScaleToTheSurfaceAndKeysIgnoreRepeats) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 42;
    // SDL gives finger positions as fractions of the window from the top left: 0.5 x 720 = 360,
    // and (1 - 0.25) x 1280 = 960. SDL's finger id 42 turns into index 0.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_0));
    engine.Step(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(360, 960));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Keypad0));

    Push(Key(SDL_KEYUP, SDL_SCANCODE_KP_0));
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_0, 1));  // a repeat after the release must not press it again
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Keypad0));
    // A press held back behind the release would only surface one frame later, so another step is
    // taken before checking that the key is not held.
    engine.Step(1.0 / 60);
    EXPECT_FALSE(Input::GetKey(KeyCode::Keypad0));
    EXPECT_TRUE(sdl->quitRequested());
}

TEST_F(SdlFixture, PointersAreMeasuredFromTheGamesPictureBetweenBars) {
    auto& wide = engine.System<InputSystem>().AddSource<SdlInputSource>(glm::ivec2(1920, 1080));
    // The bars take (1920 - 608) / 2 = 656 pixels on each side, and that offset is subtracted from
    // every x.
    wide.SetGameOrigin({656, 0});  // a 608 x 1080 picture in the middle of the window
    std::vector<InputEvent> events;
    wide.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 656 + 100, 1080 - 200), events);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    // Translate is called directly, bypassing the queue. The finger's fraction is taken of the
    // full window, 0.5 x 1920 = 960, and only then is the bar removed, leaving 304.
    wide.Translate(finger, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].position, glm::vec2(100, 200));
    EXPECT_EQ(events[1].position, glm::vec2(960 - 656, 540));
}

TEST_F(SdlFixture, ASourceWaitingForItsWindowLeavesTheQueueAloneUntilAttached) {
    // Not added to the engine, and the engine is never stepped here, so the fixture's own source
    // cannot take the event first.
    SdlInputSource waiting;  // the window is still being made on another thread
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    std::vector<InputEvent> events;
    waiting.Poll({}, events);
    EXPECT_TRUE(events.empty());
    SDL_PumpEvents();
    // With a null buffer SDL only counts matching events. One must still be queued, or input
    // arriving before the window is ready would be lost.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN), 1);

    waiting.Attach(nullptr);  // no window: SDL's pixels as a 720 x 1280 surface
    waiting.Poll({}, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].position, glm::vec2(100, 1080));
}

TEST(WindowActivity, MinimisedHiddenOrInTheBackgroundIsOffScreen) {
    auto window = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    };
    auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    };
    // One tracker follows all steps, so each row depends on those before it. Hiding a window that
    // is already minimised reports no change, while hiding it after it was restored does.
    const struct {
        SDL_Event event;
        bool changed, onScreen;
    } steps[] = {
        {window(SDL_WINDOWEVENT_MOVED), false, true},   {window(SDL_WINDOWEVENT_MINIMIZED), true, false},
        {window(SDL_WINDOWEVENT_HIDDEN), false, false}, {window(SDL_WINDOWEVENT_RESTORED), true, true},
        {window(SDL_WINDOWEVENT_HIDDEN), true, false},  {window(SDL_WINDOWEVENT_SHOWN), true, true},
        {app(SDL_APP_DIDENTERBACKGROUND), true, false}, {app(SDL_APP_DIDENTERFOREGROUND), true, true},
    };
    WindowActivity activity;
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(activity.Follow(steps[i].event), steps[i].changed) << "step " << i;
        EXPECT_EQ(activity.onScreen(), steps[i].onScreen) << "step " << i;
    }
}

TEST(SdlScancodes, MapToKeyCodes) {
    // SDL orders its digit scancodes 1 to 9 with 0 after the 9, on the main row and the keypad
    // alike, so both ends and the zero are checked. F1 stands for a key without a mapping.
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_A, KeyCode::A},           {SDL_SCANCODE_F, KeyCode::F},
        {SDL_SCANCODE_G, KeyCode::G},           {SDL_SCANCODE_H, KeyCode::H},
        {SDL_SCANCODE_R, KeyCode::R},           {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},      {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},      {SDL_SCANCODE_KP_1, KeyCode::Keypad1},
        {SDL_SCANCODE_KP_9, KeyCode::Keypad9},  {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDL_SCANCODE_SPACE, KeyCode::Space},   {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_RETURN, KeyCode::Return}, {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},    {SDL_SCANCODE_F1, KeyCode::None},
    };
    for (auto [scancode, key] : cases)
        EXPECT_EQ(SdlInputSource::KeyFromScancode(scancode), key) << SDL_GetScancodeName(scancode);
}
