/*
 * Checks enter, stay and exit callbacks between flat rectangles, which report without a body.
 * Tests build rectangles with Rect, attach recorders with Record2D, then move or disable them and
 * step. The recorders write into the fixture's one event list, so the order across objects is
 * checked too.
 */
#include "PhysicsFixture.h"
#include "platform/physics/BoxCollider2D.h"

namespace physics_test {
namespace {

using Strings = std::vector<std::string>;

class Recorder2D : public Component, public ITrigger2DHandler {
public:
    std::vector<std::string>* log = nullptr;
    std::string label;
    int stays = 0;
    void OnTriggerEnter2D(BoxCollider2D* o) override { log->push_back(label + " enter " + o->gameObject().name()); }
    // Counted, not logged, so the lists compared in the tests hold enters and exits alone.
    void OnTriggerStay2D(BoxCollider2D*) override { ++stays; }
    void OnTriggerExit2D(BoxCollider2D* o) override { log->push_back(label + " exit " + o->gameObject().name()); }
};

class Trigger2DTest : public PhysicsTest {
protected:
    SceneObject* Rect(const std::string& name, const glm::vec2& at, const glm::vec2& size, bool trigger = true) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition({at, 0});
        auto* r = o->AddComponent<BoxCollider2D>();
        r->size = size;
        r->isTrigger = trigger;
        return o;
    }
    Recorder2D* Record2D(SceneObject* o, const std::string& label) {
        auto* r = o->AddComponent<Recorder2D>();
        // Must be set before the next step: the callbacks write through this pointer without a
        // null check.
        r->log = &events;
        r->label = label;
        return r;
    }
};

TEST_F(Trigger2DTest, PointerSweepingAcrossSegmentsEntersAndExitsEachInTurn) {
    // Three segments 48 wide with gaps of 2; the pointer, 10 wide, overlaps two segments while it crosses a gap.
    for (int i = 0; i < 3; ++i) Rect("s" + std::to_string(i), {i * 50.0f, 0}, {48, 40});
    // It reaches 5 to each side. At x = 24 its right edge, 29, is inside s1, which starts at 26,
    // while its left edge, 19, is still in s0; at 32 it has left s0.
    SceneObject* pointer = Rect("pointer", {-60, 0}, {10, 60});
    Recorder2D* rec = Record2D(pointer, "P");
    for (float x = -60; x <= 160; x += 4) {
        pointer->transform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(events, (Strings{"P enter s0", "P enter s1", "P exit s0", "P enter s2", "P exit s1", "P exit s2"}));
    EXPECT_GT(rec->stays, 20);
}

TEST_F(Trigger2DTest, RotationIsHonouredBeyondTheBoundingBoxes) {
    SceneObject* diamond = Rect("diamond", {0, 0}, {2, 2});
    diamond->transform().SetEulerAngles({0, 0, 45});
    // Its near corner, (0.8, 0.8), lies outside the diamond, where x + y is at most 1.41; moved to
    // (1, 1), that corner is (0.5, 0.5) and inside.
    SceneObject* corner = Rect("corner", {1.3f, 1.3f}, {1, 1});
    Record2D(corner, "C");
    Step();
    EXPECT_TRUE(events.empty()) << "the boxes around them overlap, the shapes do not";
    corner->transform().SetPosition({1, 1, 0});
    Step();
    EXPECT_EQ(events, (Strings{"C enter diamond"}));
}

TEST_F(Trigger2DTest, NeedsATriggerAndExitsWhenDisabledInside) {
    SceneObject* a = Rect("a", {0, 0}, {2, 2}, false);
    SceneObject* b = Rect("b", {1, 0}, {2, 2}, false);
    Record2D(a, "A");
    Record2D(b, "B");
    Step();
    EXPECT_TRUE(events.empty()) << "two solid rectangles report nothing";
    b->GetComponent<BoxCollider2D>()->isTrigger = true;
    Step();
    EXPECT_EQ(events, (Strings{"A enter b", "B enter a"}));
    // The exits come from within this call, before any step.
    b->SetActive(false);
    EXPECT_EQ(events, (Strings{"A enter b", "B enter a", "A exit b", "B exit a"}));
    Step(2);
    EXPECT_EQ(events.size(), 4u);
}

}  // namespace
}  // namespace physics_test
