/*
 * Checks what the runner's contacts do, by handing colliders straight to PlayerTriggers instead of
 * moving bodies into each other. SetUp builds a runner with a gate threshold of 0.3 s, and Thing
 * and GateObject make the objects it touches. What was collected, passed or won is then read from
 * the captured event stream, mostly through Names. Time matters throughout: frames are 1/60 s, and
 * the number stepped between two contacts decides whether the second gate counts.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "runner/PlayerManager.h"
#include "runner/PlayerTriggers.h"
#include "runner/SlideMovement.h"
#include "util/ScaleAnimation.h"
#include "weapons/Gate.h"
#include "weapons/ICollectable.h"
#include "weapons/ItemManager.h"
#include "weapons/ScaleDownOnCollect.h"

using BaseAssets::BA;
using engine::SceneObject;

namespace {

// Writes "collect <object>" to the events stream when taken.
class Pickup : public engine::Component, public ICollectable {
public:
    void Collect() override { engine::EventStream::Emit("collect", {{"name", gameObject().name()}}); }
};

// Besides the engine, a test here touches process-wide state: BA, the data directory and the event
// capture. SetUp sets each of them and TearDown undoes them.
class PlayerContacts : public ::testing::Test {
protected:
    void SetUp() override {
        BA::ResetAll();
        BaseAssets::Defines::SetDataDirectory(dir);  // a won run writes the record
        engine::EventStream::CaptureTo(&lines);
        SceneObject* runner = SceneObject::Create("Runner");
        // Inactive until the threshold is set and the components are together, so they start as a
        // finished runner.
        runner->SetActive(false);
        runner->AddComponent<SlideMovement>();
        player = runner->AddComponent<PlayerManager>();
        player->GateCollectThreshold = 0.3f;
        triggers = runner->AddComponent<PlayerTriggers>();
        runner->SetActive(true);
        Frames(60);  // past the threshold after the start of the game clock
    }
    void TearDown() override {
        // The stream holds a bare pointer to lines. It is cleared while the vector still exists,
        // or later events would be written to a dead object.
        engine::EventStream::CaptureTo(nullptr);
        BA::ResetAll();
        BaseAssets::Defines::SetDataDirectory({});
        // Removing a directory that was never created is not an error, so tests without a win pass
        // through here as well.
        std::filesystem::remove_all(dir);
    }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 60); }
    // Returns the collider because that is what OnTriggerEnter takes; the object is reached
    // through it.
    engine::Collider* Thing(const std::string& name) {
        SceneObject* o = SceneObject::Create(name);
        return o->AddComponent<engine::BoxCollider>();
    }
    engine::Collider* GateObject(const std::string& name) {
        engine::Collider* c = Thing(name);
        auto* gate = c->gameObject().AddComponent<Gate>();
        gate->spec = Gate::Spec::Income;
        return c;
    }
    // The gate (or name) field of every event of one kind, oldest first.
    std::vector<std::string> Names(const std::string& event) const {
        std::vector<std::string> out;
        for (const std::string& line : lines) {
            const auto e = nlohmann::json::parse(line);
            // Prefers the gate field, then the name. An event with neither still adds an empty
            // entry, so an empty result really means that no such event was sent.
            if (e["event"] == event) out.push_back(e.value("gate", e.value("name", std::string())));
        }
        return out;
    }

    // The process id keeps test programs running side by side out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("muzzle-contacts-" + std::to_string(::getpid()));
    std::vector<std::string> lines;  // outlives the engine
    engine::Engine engine;
    PlayerManager* player = nullptr;
    PlayerTriggers* triggers = nullptr;
};

// Counted from the first gate, the second comes after 0.1 s and is refused; the third comes after
// 0.4 s, beyond the 0.3 s limit, and passes.
TEST_F(PlayerContacts, AGateWithinTheThresholdOfTheLastGivesNothing) {
    engine::Collider* first = GateObject("First");
    engine::Collider* second = GateObject("Second");
    engine::Collider* third = GateObject("Third");
    Frames(1);
    triggers->OnTriggerEnter(first);
    Frames(6);  // 0.1 s later
    triggers->OnTriggerEnter(second);
    Frames(18);  // 0.4 s after the first
    triggers->OnTriggerEnter(third);
    EXPECT_EQ(Names("gate_pass"), (std::vector<std::string>{"First", "Third"}));
}

TEST_F(PlayerContacts, AGateTooSoonStopsTheWholeContactEvenItsOtherCollectablesAndTheFinish) {
    engine::Collider* first = GateObject("First");
    engine::Collider* finish = GateObject("Finish Gate");
    finish->gameObject().SetTag("Finish");
    SceneObject* managers = SceneObject::Create("Managers");
    // A game manager is present, so the missing win comes from the refused gate and not from
    // having nobody to declare it.
    managers->AddComponent<BaseAssets::GameManager>();
    Frames(1);
    triggers->OnTriggerEnter(first);
    // No frame lies between the two contacts. The refused gate ends the handling before the Finish
    // tag is acted on.
    triggers->OnTriggerEnter(finish);
    EXPECT_TRUE(Names("win").empty());

    // A gate object's second collectable counts as a second gate within the threshold.
    engine::Collider* shrinking = GateObject("Shrinking");
    auto* shrink = shrinking->gameObject().AddComponent<ScaleAnimation>();
    shrink->scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    shrinking->gameObject().AddComponent<ScaleDownOnCollect>()->scaleAnimation = shrink;
    // Half a second clears the threshold, so the gate itself passes. Its second collectable then
    // comes 0 s after it and is refused, which leaves the scale animation unstarted.
    Frames(30);
    triggers->OnTriggerEnter(shrinking);
    EXPECT_EQ(Names("gate_pass").back(), "Shrinking");
    EXPECT_FALSE(shrink->animating);
}

TEST_F(PlayerContacts, AFinishLineWithAPickupCollectsFirstThenWins) {
    SceneObject* managers = SceneObject::Create("Managers");
    managers->AddComponent<BaseAssets::GameManager>();
    engine::Collider* finish = Thing("Line");
    finish->gameObject().SetTag("Finish");
    finish->gameObject().AddComponent<Pickup>();
    // Set by hand, since no run is started here.
    BA::gameStatus = BA::GameStatus::Playing;
    Frames(1);
    triggers->OnTriggerEnter(finish);
    std::vector<std::string> order;
    // Other events are skipped, so the comparison is about the order of these two alone.
    for (const std::string& line : lines)
        if (const auto e = nlohmann::json::parse(line); e["event"] == "collect" || e["event"] == "win")
            order.push_back(e["event"]);
    EXPECT_EQ(order, (std::vector<std::string>{"collect", "win"}));
}

// Damage is cut down to whole points: 7.9 costs 7 and takes 50 to 43, while 0.5 costs nothing.
TEST_F(PlayerContacts, DamageCostsWholeEvolutionPointsOnly) {
    auto* items = SceneObject::Create("Weapons")->AddComponent<ItemManager>();
    // A multiplier of 1 lets the points written below come back unscaled from CurrentEvolution.
    items->_valueMultipliers.Evolution = 1;
    Frames(1);
    // Written after the manager's first frame, so its start-up cannot replace the value.
    items->_upgradeValues.Evolution = 50;
    triggers->TakeDamage(7.9f);
    EXPECT_FLOAT_EQ(items->CurrentEvolution(), 43);
    triggers->TakeDamage(0.5f);
    EXPECT_FLOAT_EQ(items->CurrentEvolution(), 43);
}

}  // namespace
