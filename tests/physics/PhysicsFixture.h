/*
 * Gives each physics test its own engine, short helpers that build objects, and a log of contact
 * callbacks. A test makes its objects, attaches a Recorder to those it watches, and steps the
 * engine; the callbacks append lines to the shared log in the order they arrive, and the test then
 * counts or compares those lines. A Recorder hears nothing from steps run before it was attached.
 */
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

enum class Body { None, Kinematic, Dynamic };

// Writes every contact callback it receives as "<label> <Event> <other object>".
class Recorder : public Component {
public:
    // Points at the test's log without owning it; while it is null, events are dropped.
    std::vector<std::string>* log = nullptr;
    std::string label;
    void OnTriggerEnter(Collider* o) override { Write("TriggerEnter", o); }
    void OnTriggerStay(Collider* o) override { Write("TriggerStay", o); }
    void OnTriggerExit(Collider* o) override { Write("TriggerExit", o); }
    void OnCollisionEnter(const Collision& c) override { Write("CollisionEnter", c.collider); }
    void OnCollisionStay(const Collision& c) override { Write("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Write("CollisionExit", c.collider); }

private:
    void Write(const char* event, Collider* other) {
        if (log) log->push_back(label + " " + event + " " + other->gameObject().name());
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so this must stay declared above the engine.
    std::vector<std::string> events;  // outlives the engine, whose teardown still delivers exits
    Engine engine;
    static constexpr double kStep = 0.02;  // one fixed step per frame

    PhysicsSystem& physics() { return engine.System<PhysicsSystem>(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Step(kStep);
    }

    SceneObject* Make(const std::string& name, const glm::vec3& position, Body body = Body::None) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(position);
        if (body != Body::None) {
            auto* rb = o->AddComponent<Rigidbody>();
            // Dynamic clears the flag outright, so the result does not hang on the component's
            // default.
            rb->isKinematic = body == Body::Kinematic;
        }
        return o;
    }
    SceneObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, bool trigger,
                     Body body = Body::None) {
        SceneObject* o = Make(name, position, body);
        auto* box = o->AddComponent<BoxCollider>();
        // The size goes to the collider and the transform's scale stays untouched, so a test that
        // later sets a scale of 0.5 gets half of this size.
        box->size = size;
        box->isTrigger = trigger;
        return o;
    }
    SceneObject* Sphere(const std::string& name, const glm::vec3& position, float radius, bool trigger,
                        Body body = Body::None) {
        SceneObject* o = Make(name, position, body);
        auto* sphere = o->AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        return o;
    }
    Recorder* Record(SceneObject* o, const std::string& label) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &events;
        r->label = label;
        return r;
    }
    int Count(const std::string& line) const {
        // Whole lines must match, label and object name included, as in "C CollisionEnter ground".
        return static_cast<int>(std::count(events.begin(), events.end(), line));
    }
    // The events without the stays, in order.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        // The filter looks for "Stay" anywhere in the line, so labels and object names must not
        // contain it.
        for (const auto& e : events)
            if (e.find("Stay") == std::string::npos) out.push_back(e);
        return out;
    }
};

}  // namespace physics_test
