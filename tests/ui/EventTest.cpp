/*
 * Plays scripted presses, moves and releases into a running engine and checks which control or
 * object receives them. A test queues input for coming frame numbers, then runs the engine that
 * many frames and looks at click counters, a log of handler calls or the values of a control.
 * Positions are given from the canvas centre and turned into screen points by At. The later tests
 * cover slider and dropdown, canvases drawn through a camera or placed in the world, and direct
 * raycasts between frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {
// Screen points of canvas positions (the canvas centre is at 360, 640).
glm::vec2 At(float x, float y) { return {360 + x, 640 + y}; }

// Adds scripted input to the interface fixture. The member frame is the number of the next step
// and must advance together with the engine, so tests step through Run or Tap; stepping the engine
// directly would leave later input scheduled for frames already past.
struct Events : UIFixture {
    ScriptedInput& input = engine.System<InputSystem>().AddSource<ScriptedInput>();
    int64_t frame = 1;
    void Tap(glm::vec2 at) {
        // Press and release fall in consecutive frames, and both are run before returning, so the
        // click has been delivered when Tap ends.
        input.Press(frame, at).Release(frame + 1, at);
        Run(2);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i, ++frame) engine.Step(1.0 / 60);
    }
    Button* AddButton(const char* name, glm::vec2 position, glm::vec2 size, int* clicks, Transform* parent = nullptr) {
        RectTransform* rt = Element<Image, Button>(name, position, size, parent);
        auto* b = rt->GetComponent<Button>();
        // The listener keeps the pointer, not a copy of the count, so the counter must exist as
        // long as the button can be clicked.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
};

// Records what a component receives.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    std::vector<std::string> log;
    std::vector<glm::vec2> dragDeltas;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        log.push_back("drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};
}  // namespace

TEST(EventSystem, AClickIsAPressAndReleaseOverTheSameControl) {
    Events ui;
    int clicks = 0;
    ui.AddButton("play", {0, 0}, {200, 100}, &clicks);
    // The button reaches 100 to each side and 50 up and down from the centre: (50, 20) lies
    // inside, x 300 and x 150 outside.
    ui.Tap(At(50, 20));
    EXPECT_EQ(clicks, 1);
    ui.input.Press(ui.frame, At(0, 0)).Move(ui.frame + 1, At(300, 0)).Release(ui.frame + 2, At(300, 0));  // slid off
    ui.Run(3);
    EXPECT_EQ(clicks, 1);
    // The release is over the button but the press was not, so this is no click either.
    ui.input.Press(ui.frame, At(300, 0)).Move(ui.frame + 1, At(0, 0)).Release(ui.frame + 2, At(0, 0));  // slid on
    ui.Run(3);
    EXPECT_EQ(clicks, 1);
    ui.Tap(At(150, 0));  // beside it
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, TheTopmostElementTakesThePointer) {
    Events ui;
    int under = 0, over = 0, other = 0;
    ui.AddButton("under", {0, 0}, {300, 300}, &under);
    Button* top = ui.AddButton("over", {50, 0}, {100, 100}, &over);  // a later sibling draws on top
    // The upper button covers x from 0 to 100 and lies wholly within the lower one, so this point
    // hits both, while x -100 hits the lower one alone.
    ui.Tap(At(50, 0));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    ui.Tap(At(-100, 0));
    EXPECT_EQ(under, 1);

    // Not a raycast target: the pointer passes through to what is below.
    top->GetComponent<Image>()->raycastTarget = false;
    ui.Tap(At(50, 0));
    EXPECT_EQ(under, 2);
    // Not interactable: it still catches the pointer, so nothing below it acts.
    top->GetComponent<Image>()->raycastTarget = true;
    top->interactable = false;
    ui.Tap(At(50, 0));
    // Neither count changes: the disabled button takes the tap without acting on it.
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 2);

    // A canvas with a higher sorting order covers this one.
    SceneObject* popup = SceneObject::Create("Popup");
    popup->AddComponent<RectTransform>();
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    ui.AddButton("popup button", {-100, 0}, {100, 100}, &other, &popup->transform());
    ui.Tap(At(-100, 0));
    EXPECT_EQ(other, 1);
    // The lower button also lies under this point but gets nothing, since the other canvas is
    // sorted above it.
    EXPECT_EQ(under, 2);
    // Hidden elements catch nothing.
    popup->SetActive(false);
    ui.Tap(At(-100, 0));
    EXPECT_EQ(under, 3);
}

TEST(EventSystem, EventsGoUpToTheNearestHandlerAndDragEveryFrameWhileHeld) {
    Events ui;
    RectTransform* card = ui.Element<Image>("card", {0, 0}, {300, 300});
    auto* recorder = card->gameObject().AddComponent<Recorder>();
    ui.Element<Image>("icon", {0, 0}, {50, 50}, &card->transform());  // no handler: the card's get it
    // Held for four frames and released in the fifth, with a single movement in the third.
    ui.input.Press(ui.frame, At(0, 0)).Move(ui.frame + 2, At(10, 5)).Release(ui.frame + 4, At(10, 5));
    ui.Run(5);
    // The drag begins without waiting for movement, and one drag follows in each held frame after
    // the press. The release gives up, then click, then end: the click still counts because the
    // pointer stayed over the card.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "click", "end"}));
    EXPECT_EQ(recorder->dragDeltas, (std::vector<glm::vec2>{{0, 0}, {10, 5}, {0, 0}}));  // a step also when still
}

TEST(EventSystem, WithoutAnInterfaceHitThePointerGoesTo3DObjects) {
    Events ui;
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    SceneObject* ammo = SceneObject::Create("ammo");
    // Placed along the camera's own forward direction, so it is in front of the lens wherever the
    // camera stands.
    ammo->transform().SetPosition(cam->transform().position() + cam->transform().forward() * 5.0f);
    ammo->AddComponent<BoxCollider>()->size = {50, 50, 1};  // fills the view
    auto* recorder = ammo->AddComponent<Recorder>();
    ui.input.Press(ui.frame, At(0, -400)).Release(ui.frame + 2, At(0, -400));
    ui.Run(3);
    // Objects with a collider get the same order of events as interface elements. The pointer is
    // held one frame less than on the card, which leaves a single drag.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
    EXPECT_FALSE(EventSystem::Get().IsPointerOverInterface(0));

    // An interface element in the way keeps the pointer.
    int clicks = 0;
    ui.AddButton("blocker", {0, -400}, {100, 100}, &clicks);
    recorder->log.clear();
    ui.Tap(At(0, -400));
    // The box still fills the view behind the button, so an empty log shows that the interface is
    // asked first and the pointer goes no further.
    EXPECT_TRUE(recorder->log.empty());
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, TwoFingersPressDifferentControls) {
    Events ui;
    int left = 0, right = 0;
    ui.AddButton("left", {-200, 0}, {100, 100}, &left);
    ui.AddButton("right", {200, 0}, {100, 100}, &right);
    // The last argument tells the fingers apart. They press in the same frame and lift in
    // different ones, so each release has to find the control that its own finger pressed.
    ui.input.Press(ui.frame, At(-200, 0), 0)
        .Press(ui.frame, At(200, 0), 1)
        .Release(ui.frame + 1, 0)
        .Release(ui.frame + 2, 1);
    ui.Run(3);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST(Slider, PressAndDragSetTheValueAndPlaceTheFill) {
    Events ui;
    RectTransform* area = ui.Element<Image>("slider", {0, 0}, {400, 40});
    auto* slider = area->gameObject().AddComponent<Slider>();
    // The fill gets no size of its own; the slider places it through its anchors, which the checks
    // below read.
    RectTransform* fill = ui.Element<Image>("fill", {0, 0}, {0, 0}, &area->transform());
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider spans x -200 to 200. A press at -100 is a quarter of the way, 2.5 of 10, and 100
    // is three quarters, 7.5. The last move goes far past the right end.
    ui.input.Press(ui.frame, At(-100, 0))
        .Move(ui.frame + 1, At(100, 0))
        .Move(ui.frame + 2, At(500, 0))
        .Release(ui.frame + 3);
    ui.Run(4);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));  // clamped at the end
    ui.Layout();
    // At the full value of 10 the anchor reaches 1, the whole width.
    EXPECT_EQ(fill->anchorMax().x, 1);
    slider->wholeNumbers = true;
    // 3.4 is rounded to 3 and reported, which makes the fourth entry in values.
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3);
    slider->SetValueWithoutNotify(6);
    // Still four entries: the silent change to 6 moves the fill to 0.6 but calls no listener.
    EXPECT_EQ(values.size(), 4u);
    ui.Layout();
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.6f);
}

TEST(Dropdown, OpensAListChoosesAnOptionAndClosesOnAClickOutside) {
    Events ui;
    RectTransform* box = ui.Element<Image>("values", {0, 200}, {300, 60});
    auto* dropdown = box->gameObject().AddComponent<Dropdown>();
    RectTransform* caption = ui.Element<Text>("caption", {0, 0}, {300, 60}, &box->transform());
    dropdown->captionText = caption->GetComponent<Text>();
    dropdown->itemHeight = 50;
    dropdown->AddOptions({"Money", "Gems", "Keys"});
    // Adding options shows the first one at once, without a choice having been made.
    EXPECT_EQ(dropdown->captionText->text, "Money");
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });

    ui.Tap(At(0, 200));
    ASSERT_TRUE(dropdown->IsExpanded());
    // The first item covers y 170 to 120 and the second 120 to 70, so its middle is at 95.
    ui.Tap(At(0, 170 - 50 - 25));  // the second item: the list hangs from the box's lower edge (y 170)
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->captionText->text, "Gems");

    ui.Tap(At(0, 200));
    ASSERT_TRUE(dropdown->IsExpanded());
    ui.Tap(At(0, -500));  // outside the list
    EXPECT_FALSE(dropdown->IsExpanded());
    // Closing by a click outside keeps the earlier choice and reports nothing new.
    EXPECT_EQ(chosen.size(), 1u);
    // One more frame lets the closed list go away before it is looked up by name.
    ui.Run(1);
    EXPECT_EQ(ui.engine.FindObject("Dropdown List"), nullptr);
}

TEST(EventSystem, CameraAndWorldCanvasesAreHitWhereTheyAppearOnScreen) {
    Events ui;
    // The fixture's own canvas is switched off, so just the canvases made here can take the taps.
    ui.canvas->gameObject().SetActive(false);
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform().SetPositionAndRotation({0, 3, -5}, EulerToQuat({10, 0, 0}));
    Camera* camera = camObject->AddComponent<Camera>();

    // A camera canvas: its units are screen pixels again (scale 1 on 720 x 1280), whatever the plane distance.
    SceneObject* hud = SceneObject::Create("HUD");
    hud->AddComponent<RectTransform>();
    auto* hudCanvas = hud->AddComponent<Canvas>();
    hudCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    hudCanvas->worldCamera = camera;
    hudCanvas->planeDistance = 10;
    int hudClicks = 0;
    ui.AddButton("corner", {-300, 580}, {80, 80}, &hudClicks, &hud->transform());
    // The button covers x -340 to -260 near the top left corner. The tap at x -200 misses it,
    // which would not hold if the canvas were scaled or shifted by the tilted camera.
    ui.Tap(At(-300, 580));
    EXPECT_EQ(hudClicks, 1);
    ui.Tap(At(-200, 580));
    EXPECT_EQ(hudClicks, 1);
    // Hidden so that it cannot catch the taps meant for the sign.
    hud->SetActive(false);

    // A world canvas: a 2 x 1 m sign 10 m down the road.
    SceneObject* sign = SceneObject::Create("Sign");
    sign->transform().SetPosition({1, 1, 10});
    sign->transform().SetLocalScale(glm::vec3(0.01f));
    sign->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
    sign->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    int signClicks = 0;
    ui.AddButton("sign button", {0, 0}, {200, 100}, &signClicks, &sign->transform());
    // Projects the sign's centre to the screen and drops the depth. The sign covers x 0 to 2 in
    // the world, so the point at 2.2 lies just beside it.
    const glm::vec2 centre(camera->WorldToScreenPoint({1, 1, 10}));
    const glm::vec2 outside(camera->WorldToScreenPoint({2.2f, 1, 10}));
    ui.Tap(centre);
    EXPECT_EQ(signClicks, 1);
    ui.Tap(outside);
    EXPECT_EQ(signClicks, 1);
    RaycastResult hit;
    ASSERT_TRUE(EventSystem::Get().Raycast(centre, hit));
    EXPECT_TRUE(hit.isInterface);
    // The hit reports where the ray meets the canvas plane, and the sign stands at z 10.
    EXPECT_NEAR(hit.worldPosition.z, 10, 1e-3);
}

// Nothing is laid out in the pointer phase while no finger is down, so the first raycast after a frame lays
// out: a control destroyed at the end of the frame is no longer there, one made since is.
TEST(EventSystem, ARaycastBetweenFramesSeesTheInterfaceAsItIsNow) {
    Events ui;
    int clicks = 0;
    Button* gone = ui.AddButton("gone", {0, 0}, {200, 100}, &clicks);
    // Runs without any finger down, so the raycast that follows has to lay out by itself.
    ui.Run(2);
    RaycastResult hit;
    ASSERT_TRUE(EventSystem::Get().Raycast(At(0, 0), hit));
    EXPECT_EQ(hit.gameObject, &gone->gameObject());
    SceneObject::Destroy(&gone->gameObject());
    // Destruction waits for the end of a frame. After this step the old button's pointer must not
    // be used again.
    ui.Run(1);
    Button* made = ui.AddButton("made", {250, 0}, {200, 100}, &clicks);
    ASSERT_TRUE(EventSystem::Get().Raycast(At(250, 0), hit));
    EXPECT_EQ(hit.gameObject, &made->gameObject());
    // The new button covers x 150 to 350, so nothing is left at the centre; a hit here would come
    // from a stale layout.
    EXPECT_FALSE(EventSystem::Get().Raycast(At(0, 0), hit));
}
