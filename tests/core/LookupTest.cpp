// Finding components and objects: by type and interface, in children and parents, over the scenes.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/Recorder.h"
#include "platform/core/Engine.h"

using namespace engine;
using namespace coretest;

namespace {

// This interface does not derive from Component, so a look-up by it has to go through the object's
// dynamic type. The virtual members make the class polymorphic, which dynamic_cast relies on.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Damage(int amount) = 0;
};

class Marker : public Component {
public:
    explicit Marker(std::string id = "") : id(std::move(id)) {}
    std::string id;
};

// The Component base comes in through Marker and IDamageable is the second base, so the interface
// part of a Crate lies at another address than its start. A Crate is also a Marker, so look-ups by
// Marker find it too.
class Crate : public Marker, public IDamageable {
public:
    using Marker::Marker;
    int health = 10;
    void Damage(int amount) override { health -= amount; }
};

// Damageable but no Marker: look-ups by Marker pass it over, while look-ups by IDamageable must
// find it next to Crate, with which it shares just the interface.
class Enemy : public Component, public IDamageable {
public:
    int health = 5;
    void Damage(int amount) override { health -= amount; }
};

// Keeps the order of the list, so comparing the result checks the order of a look-up as well as
// its contents. Each pointer is dereferenced, so the list must hold no null.
template <class T> std::vector<std::string> Ids(const std::vector<T*>& found) {
    std::vector<std::string> ids;
    for (T* m : found) ids.push_back(m->id);
    return ids;
}

// Without a parent a null transform is passed on, which makes the object a root. Each test
// constructs its Engine before the first call.
SceneObject* Make(const std::string& name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent ? &parent->transform() : nullptr);
}

}  // namespace

TEST(Lookup, ComponentsByTypeAndByInterface) {
    Engine engine;
    SceneObject* object = Make("object");
    object->AddComponent<Marker>("plain");
    auto* crate = object->AddComponent<Crate>("crate");
    auto* enemy = object->AddComponent<Enemy>();

    // The plain Marker was added first but has no such interface, so the first match is the crate.
    EXPECT_EQ(object->GetComponent<IDamageable>(), crate);
    EXPECT_EQ(object->GetComponent<Marker>()->id, "plain");
    EXPECT_EQ(object->GetComponent<Crate>(), crate);
    // Building the expected vector converts both pointers to IDamageable*, so interface addresses
    // are compared with interface addresses. The order is the one in which the components were
    // added.
    EXPECT_EQ(object->GetComponents<IDamageable>(), (std::vector<IDamageable*>{crate, enemy}));
    EXPECT_EQ(Ids(object->GetComponents<Marker>()), (std::vector<std::string>{"plain", "crate"}));
    EXPECT_EQ(enemy->GetComponent<Crate>(), crate);  // through the component's own object

    // One call through the interface reaches both unrelated classes: 10 - 3 leaves the crate 7,
    // and 5 - 3 leaves the enemy 2.
    for (IDamageable* target : object->GetComponents<IDamageable>()) target->Damage(3);
    EXPECT_EQ(crate->health, 7);
    EXPECT_EQ(enemy->health, 2);
    EXPECT_EQ(Make("empty")->GetComponent<IDamageable>(), nullptr);
}

// Look-ups remember per concrete type where the wanted type sits; the answers must stay dynamic_cast's,
// for every order in which the types are first met and for interfaces that sit past the first base.
TEST(Lookup, RememberedCastsAgreeWithDynamicCast) {
    Engine engine;
    SceneObject* object = Make("object");
    // A braced list is evaluated from left to right, so the components are added, and first met
    // below, in the order Enemy, Crate, Marker, Component.
    std::vector<Component*> all = {object->AddComponent<Enemy>(), object->AddComponent<Crate>("crate"),
                                   object->AddComponent<Marker>("plain"), object->AddComponent<Component>()};
    // Tables with room for two concrete types: the others are cast directly.
    detail::CastTable<IDamageable, 2> smallDamageable;
    detail::CastTable<Crate, 2> smallCrate;
    // The small tables live outside the loop, so the second round asks them again about types they
    // have already met, this time in reverse order.
    for (int round = 0; round < 2; ++round) {
        for (Component* c : all) {
            // For the plain Marker and the bare Component the expected value is null, so a
            // remembered miss is checked as well as a remembered hit.
            EXPECT_EQ(smallDamageable.Cast(c), dynamic_cast<IDamageable*>(c));
            EXPECT_EQ(smallCrate.Cast(c), dynamic_cast<Crate*>(c));
            EXPECT_EQ(ComponentCast<IDamageable>(c), dynamic_cast<IDamageable*>(c));
            EXPECT_EQ(ComponentCast<Marker>(c), dynamic_cast<Marker*>(c));
            EXPECT_EQ(ComponentCast<Crate>(c), dynamic_cast<Crate*>(c));
            EXPECT_EQ(ComponentCast<Enemy>(c), dynamic_cast<Enemy*>(c));
        }
        std::reverse(all.begin(), all.end());
    }
    auto* crate = object->GetComponent<Crate>();
    // Both sides are turned into void* first. Compared as they are, the Crate* would be converted
    // to IDamageable* and the difference in address would vanish.
    EXPECT_NE(static_cast<void*>(ComponentCast<IDamageable>(crate)), static_cast<void*>(crate));
    // The virtual call works through the adjusted pointer and must reach the crate's own health:
    // 10 - 4 = 6.
    ComponentCast<IDamageable>(crate)->Damage(4);
    EXPECT_EQ(crate->health, 6);
    EXPECT_EQ(ComponentCast<Marker>(nullptr), nullptr);
}

TEST(Lookup, InChildrenSelfFirstThenDepthFirstAndInactiveOnlyWhenAsked) {
    Engine engine;
    SceneObject* root = Make("root");
    SceneObject* a = Make("a", root);
    SceneObject* a1 = Make("a1", a);
    SceneObject* b = Make("b", root);
    SceneObject* b1 = Make("b1", b);
    a1->AddComponent<Marker>("a1");
    b->AddComponent<Marker>("b");
    b1->AddComponent<Marker>("b1");
    // Neither root nor a has a Marker. Depth first, the walk goes down through a to a1 before it
    // comes to b; level by level it would have met b first.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, "a1");
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"a1", "b", "b1"}));

    // Switches off the whole branch: a1 keeps its own setting but counts as inactive because its
    // parent is.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, "b");
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, "a1");
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"b", "b1"}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<std::string>{"a1", "b", "b1"}));
    // With a asked and inactive ones left out, both ways must find nothing, so the empty result is
    // compared too.
    for (SceneObject* asked : {root, a})
        for (bool includeInactive : {false, true}) {  // the walk without a list finds the same, in the same order
            std::vector<Marker*> visited;
            // The callback gets a reference, and its address is stored so that the very same
            // components are compared, not just equal ids.
            asked->ForEachComponentInChildren<Marker>(includeInactive, [&](Marker& m) { visited.push_back(&m); });
            EXPECT_EQ(visited, asked->GetComponentsInChildren<Marker>(includeInactive))
                << asked->name() << " " << includeInactive;
        }
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), nullptr);  // the object asked is inactive itself
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true)->id, "a1");

    b->AddComponent<Marker>("b again");
    EXPECT_EQ(b->GetComponentInChildren<Marker>()->id, "b");  // self before children
}

TEST(Lookup, InParentSelfFirstThenUp) {
    Engine engine;
    SceneObject* root = Make("root");
    SceneObject* middle = Make("middle", root);
    SceneObject* leaf = Make("leaf", middle);
    root->AddComponent<Marker>("root");
    auto* probe = leaf->AddComponent<Idle>();
    // Neither leaf nor middle has a Marker yet, so the search climbs two levels. Markers are then
    // added ever closer to the probe, and each new one must hide those above it.
    EXPECT_EQ(probe->GetComponentInParent<Marker>()->id, "root");
    middle->AddComponent<Marker>("middle");
    EXPECT_EQ(probe->GetComponentInParent<Marker>()->id, "middle");
    leaf->AddComponent<Marker>("leaf");
    EXPECT_EQ(probe->GetComponentInParent<Marker>()->id, "leaf");
    // The climb ends at the root without a match and gives null.
    EXPECT_EQ(middle->GetComponentInParent<Enemy>(), nullptr);
}

TEST(Lookup, FindAllWalksTheScenesInHierarchyOrder) {
    Engine engine;
    SceneObject* first = Make("first");
    SceneObject* second = Make("second");
    SceneObject* child = Make("child", first);
    SceneObject* grandchild = Make("grandchild", child);
    SceneObject* asleep = Make("asleep", second);
    SceneObject* kept = Make("kept");
    SceneObject::KeepAcrossLoads(kept);
    kept->AddComponent<Marker>("kept");  // the persistent scene comes after the loaded ones
    // From kept to first, the markers are added in the exact reverse of the expected order, so a
    // result in order of creation would fail.
    asleep->AddComponent<Marker>("asleep");
    second->AddComponent<Marker>("second");
    grandchild->AddComponent<Marker>("grandchild");
    child->AddComponent<Marker>("child");
    first->AddComponent<Marker>("first");
    asleep->SetActive(false);

    EXPECT_EQ(Ids(FindAll<Marker>()), (std::vector<std::string>{"first", "child", "grandchild", "second", "kept"}));
    EXPECT_EQ(Ids(FindAll<Marker>(true)),
              (std::vector<std::string>{"first", "child", "grandchild", "second", "asleep", "kept"}));
    EXPECT_EQ(FindFirst<Marker>()->id, "first");

    // The child is the one object made under first, so index 0 leaves it in place; the next line
    // is what changes the order, by moving second ahead of first among the roots.
    child->transform().SetSiblingIndex(0);
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(Ids(FindAll<Marker>()), (std::vector<std::string>{"second", "first", "child", "grandchild", "kept"}));
}

TEST(Lookup, ObjectsByNameAndTagSkipInactiveOnes) {
    Engine engine;
    // The inactive namesake is made first, so a search that took the first match without looking
    // at its state would return the wrong object.
    SceneObject* sleeping = Make("player");
    sleeping->SetTag("Player");
    sleeping->SetActive(false);
    SceneObject* awake = Make("player");
    awake->SetTag("Player");
    EXPECT_EQ(engine.FindObject("player"), awake);
    EXPECT_EQ(engine.FindWithTag("Player"), awake);
    EXPECT_TRUE(awake->CompareTag("Player"));
    EXPECT_EQ(engine.FindWithTag("Enemy"), nullptr);
}
