// Placement in local and world space, parenting and the hierarchy.
#include <gtest/gtest.h>

#include "core/Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace engine;
using namespace coretest;

namespace {

// An absolute tolerance for each component, meant for coordinates of the small sizes used here.
constexpr float kTolerance = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

// The same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // The dot product of two unit quaternions is the cosine of half the angle between the
    // rotations, so both 1 and -1 mean no difference.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

// Needs a live Engine, since the object joins its active scene. Without a parent the object
// becomes a root, and with one it is added after the existing children.
Transform& Make(const std::string& name, Transform* parent = nullptr) {
    return SceneObject::Create(name, parent)->transform();
}

std::vector<std::string> ChildNames(const Transform& t) {
    std::vector<std::string> names;
    for (Transform* child : t.children()) names.push_back(child->name());
    return names;
}

}  // namespace

TEST(Transform, ChildWorldPlacementFollowsParentRotationAndScale) {
    Engine engine;
    Transform& parent = Make("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 0, 1});  // one unit forward of the parent, before its scale
    child.SetLocalEulerAngles({0, 90, 0});

    ExpectNear(parent.forward(), {1, 0, 0});  // a quarter turn of yaw faces +x
    // Scale comes first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and adding (1, 2, 3) gives (3, 2, 3).
    ExpectNear(child.position(), {3, 2, 3});
    ExpectSameRotation(child.rotation(), EulerToQuat({0, 180, 0}));
    ExpectNear(child.lossyScale(), {2, 2, 2});
    // The two quarter turns add up to a half turn, and the direction keeps unit length despite the
    // scale of 2.
    ExpectNear(child.forward(), {0, 0, -1});

    // The cached world placement follows when an ancestor moves after it was read.
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.position(), {2, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), child.localPosition());
}

TEST(Transform, WorldSettersRoundTripThroughAnyParent) {
    Engine engine;
    Transform& grand = Make("grand");
    grand.SetLocalPosition({-4, 1, 7});
    grand.SetLocalEulerAngles({10, 35, -20});
    // An uneven scale above a turned parent skews the axes of everything below it, so the setters
    // cannot rely on a plain rotation with an even scale.
    grand.SetLocalScale({1, 3, 0.5f});
    Transform& parent = Make("parent", &grand);
    parent.SetLocalPosition({2, -1, 0.5f});
    parent.SetLocalEulerAngles({0, -70, 15});
    Transform& child = Make("child", &parent);

    const glm::vec3 target{5, -2, 9};
    const glm::quat turn = EulerToQuat({30, 60, 10});
    child.SetPosition(target);
    child.SetRotation(turn);
    // The position is read after the rotation was set as well, so this also shows that turning the
    // child leaves it in place.
    ExpectNear(child.position(), target);
    ExpectSameRotation(child.rotation(), turn);
    // What the setter stores is the target expressed in the parent's space, so taking it through
    // the parent must give the target back.
    ExpectNear(parent.TransformPoint(child.localPosition()), target);

    const glm::vec3 before = child.position();
    child.Translate({0, 0, 2});  // along its own forward
    // The distance is in world units: the scales of the ancestors do not stretch the two units.
    ExpectNear(child.position(), before + child.forward() * 2.0f);
    // With true the offset runs along the world axes, whichever way the child is turned.
    child.Translate({1, 0, 0}, true);
    ExpectNear(child.position(), before + child.forward() * 2.0f + glm::vec3(1, 0, 0));
}

TEST(Transform, SetParentKeepsWorldPlacementOrLocalValues) {
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "keep world placement" : "keep local values");
        Engine engine;
        Transform& holder = Make("holder");
        holder.SetLocalPosition({10, 0, 0});
        holder.SetLocalEulerAngles({0, 90, 0});
        holder.SetLocalScale({2, 2, 2});
        Transform& item = Make("item");
        item.SetLocalPosition({1, 2, 3});
        item.SetLocalEulerAngles({0, 45, 0});
        item.SetLocalScale({1, 1, 1});
        const glm::vec3 position = item.position();
        const glm::quat rotation = item.rotation();

        item.SetParent(&holder, keepWorld);
        EXPECT_EQ(item.parent(), &holder);
        if (keepWorld) {
            ExpectNear(item.position(), position);
            ExpectSameRotation(item.rotation(), rotation);
            ExpectNear(item.lossyScale(), {1, 1, 1});
            // The holder doubles everything below it, so the local scale must halve for the world
            // scale to stay 1.
            ExpectNear(item.localScale(), {0.5f, 0.5f, 0.5f});
        } else {
            ExpectNear(item.localPosition(), {1, 2, 3});
            // The unchanged local point now means another place: (1, 2, 3) doubles to (2, 4, 6),
            // turns to (6, 4, -2) and lands at (16, 4, -2).
            ExpectNear(item.position(), holder.TransformPoint({1, 2, 3}));
            ExpectNear(item.localScale(), {1, 1, 1});
        }

        // Taken after either kind of attachment, so detaching is checked from both a kept and a
        // moved placement.
        const glm::vec3 placed = item.position();
        item.SetParent(nullptr, true);  // back to a root of the scene, where it was
        EXPECT_EQ(item.parent(), nullptr);
        ExpectNear(item.position(), placed);
        EXPECT_EQ(item.gameObject().scene(), engine.activeScene());
        // A detached object joins the end of the roots and does not get its old place back.
        EXPECT_EQ(engine.activeScene()->roots().back(), &item.gameObject());
    }
}

TEST(Transform, SiblingIndexOrdersChildrenAndRoots) {
    Engine engine;
    Transform& parent = Make("parent");
    Transform& a = Make("a", &parent);
    Transform& b = Make("b", &parent);
    Transform& c = Make("c", &parent);
    EXPECT_EQ(c.GetSiblingIndex(), 2);

    c.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "a", "b"}));
    // The index is the final position once the child has been taken out: removing c leaves a, b,
    // and inserting it at 1 gives a, c, b.
    c.SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"a", "c", "b"}));
    a.SetAsLastSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "b", "a"}));
    b.SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(parent.GetChild(0), &c);
    {
        LogCapture log;
        // Three children have the indices 0 to 2, so 3 is just past the end. It gives null and one
        // logged error, unlike SetSiblingIndex, which clamps.
        EXPECT_EQ(parent.GetChild(3), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }

    Transform& other = Make("other");
    // Objects without a parent are ordered too: their sibling index is their position among the
    // scene's roots.
    EXPECT_EQ(parent.GetSiblingIndex(), 0);
    EXPECT_EQ(other.GetSiblingIndex(), 1);
    other.SetAsFirstSibling();
    EXPECT_EQ(engine.activeScene()->roots().front(), &other.gameObject());
}

TEST(Transform, FindFollowsPathsAndPicksTheNthOfAName) {
    Engine engine;
    Transform& root = Make("root");
    Transform& pivot = Make("pivot", &root);
    Transform& front = Make("front", &pivot);
    Transform& slot0 = Make("slot", &root);
    // A second child with the same name is allowed, and only an index in the path can reach it.
    Transform& slot1 = Make("slot", &root);
    Transform& inner = Make("inner", &slot1);

    struct Case {
        const char* path;
        Transform* expected;
    };
    // A bracketed index counts only children of that name: slot[1] is the third child of root but
    // the second slot. Each name is looked up one level down, so front alone is not found below
    // pivot, while two dots step back up. An empty path gives the transform itself, and an index
    // that is too high or not a number gives null.
    const std::vector<Case> cases = {
        {"pivot", &pivot},   {"pivot/front", &front},    {"slot", &slot0},     {"slot[0]", &slot0},
        {"slot[1]", &slot1}, {"slot[1]/inner", &inner},  {"slot[2]", nullptr}, {"pivot/../slot[1]", &slot1},
        {"front", nullptr},  {"pivot/missing", nullptr}, {"", &root},          {"slot[x]", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(root.Find(c.path), c.expected);
    }
}

TEST(Transform, ParentingUnderItselfOrADescendantIsRefused) {
    Engine engine;
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    Transform& c = Make("c", &b);
    for (Transform* target : {&a, &b, &c}) {
        // Made anew for each target, so the count of one is for this refusal alone.
        LogCapture log;
        // The targets are the transform itself, its child and its grandchild. Accepting one of
        // them would close a loop, and walking up the parents would no longer end at a root.
        a.SetParent(target);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(a.parent(), nullptr);
    }
    // A refusal must leave the links below untouched as well, not only the parent of a.
    EXPECT_EQ(c.parent(), &b);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_TRUE(c.IsChildOf(&a));
    EXPECT_FALSE(a.IsChildOf(&c));
    EXPECT_EQ(c.root(), &a);
}

TEST(Transform, ReparentingTellsTheSubtree) {
    Engine engine;
    struct Watcher : Component {
        int changes = 0;
        void OnTransformParentChanged() override { ++changes; }
    };
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& child = Make("child", &a);
    Transform& grandchild = Make("grandchild", &child);
    // The watchers are added once the hierarchy stands, so the parenting done while building it is
    // not counted.
    auto* onChild = child.gameObject().AddComponent<Watcher>();
    auto* onGrandchild = grandchild.gameObject().AddComponent<Watcher>();
    child.SetParent(&b);
    EXPECT_EQ(onChild->changes, 1);
    // The direct parent of the grandchild stays the same, yet it is told, and only once, because
    // its chain of ancestors changed.
    EXPECT_EQ(onGrandchild->changes, 1);
    EXPECT_EQ(ChildNames(b), (std::vector<std::string>{"child"}));
    EXPECT_TRUE(a.children().empty());
}

TEST(Transform, VersionGrowsWheneverTheWorldPlacementMayHaveChanged) {
    Engine engine;
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    uint64_t seen = child.version();
    // Reports whether the version moved since the last call and remembers the new one. The read at
    // the end means that each later change meets a placement that was just looked at, as the read
    // before the first change does.
    auto changed = [&] {
        const bool grew = child.version() != seen;
        seen = child.version();
        child.position();  // a reader looks at the new placement
        return grew;
    };
    child.position();
    // Only the parent moves, but the version of the child must grow, because its world placement
    // depends on every ancestor.
    parent.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(changed());
    child.SetLocalEulerAngles({0, 10, 0});
    EXPECT_TRUE(changed());
    // Nothing changed between the two calls, so this also shows that reading the position does not
    // raise the version.
    EXPECT_FALSE(changed());
    parent.SetLocalScale({2, 2, 2});
    EXPECT_TRUE(changed());
    child.SetParent(nullptr);
    EXPECT_TRUE(changed());
}

namespace {
// The world matrix as the whole chain of local placements gives it, built from nothing.
glm::mat4 FullWorld(const Transform& t) {
    // Rotation first, then each axis column is multiplied by its scale, which equals rotation x
    // scale. The caller compares bit for bit, so an equivalent formula that rounds differently
    // would fail.
    glm::mat4 local = glm::mat4_cast(t.localRotation());
    for (int axis = 0; axis < 3; ++axis) local[axis] *= t.localScale()[axis];
    local[3] = glm::vec4(t.localPosition(), 1);
    // Recursion multiplies from the root down and reads only local values, so a stale cached
    // matrix cannot leak into the expected result.
    return t.parent() ? FullWorld(*t.parent()) * local : local;
}
}  // namespace

// A transform that only slid keeps its axes and works out its new origin alone; whatever came before or
// after the slide, the matrix it gives is the full product, bit for bit.
// And the axes version moves whenever the world axes do, but not for a slide of the transform alone.
TEST(Transform, AMatrixRebuiltAfterASlideIsTheFullProduct) {
    struct Chain {
        Transform *root, *mid, *leaf;
    };
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets its
        // transforms through the Chain.
        void (*change)(Chain&);
        // True only where the leaf's own position is all that changes. A slide of the parent stays
        // false, since the axes version of the leaf is expected to move then.
        bool onlySlides = false;
    } cases[] = {
        {"leaf slides", [](Chain& c) { c.leaf->SetLocalPosition({0.3f, -1.7f, 2.9f}); }, true},
        {"leaf slides twice unread", [](Chain& c) {
             c.leaf->SetLocalPosition({1, 2, 3});
             // No read comes between the two slides, so the second one meets an origin that is
             // already out of date.
             c.leaf->SetLocalPosition({0.1f, 0.2f, 0.7f});
         }, true},
        {"leaf slides, then turns", [](Chain& c) {
             c.leaf->SetLocalPosition({1, 2, 3});
             c.leaf->SetLocalEulerAngles({10, 20, 30});
         }},
        {"leaf turns, then slides", [](Chain& c) {
             c.leaf->SetLocalEulerAngles({10, 20, 30});
             c.leaf->SetLocalPosition({1, 2, 3});
         }},
        {"leaf slides, then its parent turns", [](Chain& c) {
             c.leaf->SetLocalPosition({1, 2, 3});
             c.mid->SetLocalEulerAngles({0, 45, 0});
         }},
        {"leaf slides, is read, then the root grows", [](Chain& c) {
             c.leaf->SetLocalPosition({1, 2, 3});
             // This read brings the leaf up to date, so the growth of the root has to make a
             // current matrix stale again.
             c.leaf->WorldMatrix();
             c.root->SetLocalScale({3, 0.5f, 2});
         }},
        {"parent slides, then leaf slides", [](Chain& c) {
             c.mid->SetLocalPosition({-4, 0, 1});
             c.leaf->SetLocalPosition({1, 2, 3});
         }},
        {"leaf slides, then moves to the root", [](Chain& c) {
             c.leaf->SetLocalPosition({1, 2, 3});
             // With false the local values stay, so the leaf loses the mid factor and its world
             // matrix really changes.
             c.leaf->SetParent(c.root, false);
         }},
        {"leaf slides as a root", [](Chain& c) {
             c.leaf->SetParent(nullptr, true);
             c.leaf->WorldMatrix();
             // Without a parent the world origin is simply the local position, which is a
             // different case from a slide under a parent.
             c.leaf->SetLocalPosition({5, 6, 7});
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Engine engine;
        Chain c{&Make("root"), nullptr, nullptr};
        c.mid = &Make("mid", c.root);
        c.leaf = &Make("leaf", c.mid);
        // Turns and uneven scales on the ancestors make the order of multiplication and the
        // rounding matter; plain placements could match by luck.
        c.root->SetLocalPositionAndRotation({1, 2, 3}, EulerToQuat({0, 37, 0}));
        c.root->SetLocalScale({1.5f, 2, 0.75f});
        c.mid->SetLocalPositionAndRotation({0.5f, -2, 4}, EulerToQuat({15, 0, 70}));
        c.leaf->SetLocalPositionAndRotation({2, 0, -1}, EulerToQuat({0, 0, 12}));
        const glm::mat3 axesBefore(c.leaf->WorldMatrix());  // clean, as between two frames
        // Noted after the matrix was read, so the comparison starts from settled axes.
        const uint64_t axesVersionBefore = c.leaf->axesVersion();
        test.change(c);
        // The expected matrix is worked out before the cached one is asked for, from local values
        // alone.
        const glm::mat4 expected = FullWorld(*c.leaf), actual = c.leaf->WorldMatrix();
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) EXPECT_EQ(actual[col][row], expected[col][row]) << col << "," << row;
        // Checks both directions: a pure slide must keep the axes version, and each other case
        // must move it.
        EXPECT_EQ(c.leaf->axesVersion() == axesVersionBefore, test.onlySlides) << "the axes version after it";
        // Binding only for pure slides, where the axes must be exactly the old ones; for the other
        // cases it passes either way.
        EXPECT_TRUE(glm::mat3(actual) == axesBefore || !test.onlySlides) << "the axes turned in a slide";
    }
}
