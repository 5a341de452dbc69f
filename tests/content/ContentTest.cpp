/*
 * Checks that JSON content becomes live objects and back, and that faulty content is reported
 * without taking the program down. The test types are registered under JSON names, and the fixture
 * writes small files into a temporary directory, mounts it and loads them through Resources or
 * SceneManager. Loaded resources are cached by name, so a test that rewrites a resource clears the
 * cache before loading it again. The tests then follow the data onward: templates into copies with
 * remapped references, nested templates, scenes loaded at once or over several steps, and methods
 * called by name. Faults are checked through captured log text that gives the place and the
 * reason.
 */
#include <sys/stat.h>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/content/EventList.h"
#include "platform/content/JsonParse.h"
#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Angry is 5 although it is listed second, so turning a name into its position in the list would
// give the wrong value.
enum class Mood { Calm, Angry = 5 };

struct Slot {
    int value = 0;
    Ref<SceneObject> holder;
    // Holders are compared by identity: slots in two copies of one hierarchy are unequal even when
    // their objects look the same.
    bool operator==(const Slot& o) const { return value == o.value && holder.get() == o.holder.get(); }
};

class Settings : public Asset {
public:
    float speed = 1;
    std::vector<int> levels;
};

// Carries one field for each kind of value the tests send through JSON, including references to
// objects, transforms, components and assets. A new field kind needs a member here, a Field line
// in the registration and a value in the template text below.
class Everything : public Component {
public:
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float ratio = 0;
    std::string label;
    Mood mood = Mood::Calm;
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    Color tint;
    glm::quat turn{1, 0, 0, 0};
    std::vector<float> weights;
    std::vector<Slot> slots;
    AnimationCurve curve;
    Gradient gradient;
    Ref<SceneObject> other;
    Ref<Transform> pivot;
    Ref<Everything> peer;
    // A plain pointer to an asset the resource cache hands out. Components naming the same asset
    // share it, and none of them deletes it.
    Settings* settings = nullptr;
    EventList onDone;

    // These two counters are not registered as fields, so they have no JSON name; they only record
    // which methods ran.
    int calls = 0;
    int lastArg = 0;
    void Ping() { ++calls; }
    void PingWith(int v) { lastArg = v; }
};

// The strings are the spellings used in JSON, and their order here is the order in which an error
// message lists the allowed members.
ENGINE_ENUM(Mood, {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
ENGINE_RECORD(Slot, "TestSlot") { t.Field("value", &Slot::value).Field("holder", &Slot::holder); }
ENGINE_ASSET(Settings, "TestSettings") { t.Field("speed", &Settings::speed).Field("levels", &Settings::levels); }
// Ties JSON names to members. A name missing from this list is reported as an unknown field when a
// file uses it, and a method has to be listed before event bindings or CallMethod can reach it.
ENGINE_COMPONENT(Everything, "TestEverything") {
    t.Field("flag", &Everything::flag)
        .Field("count", &Everything::count)
        .Field("big", &Everything::big)
        .Field("ratio", &Everything::ratio)
        .Field("label", &Everything::label)
        .Field("mood", &Everything::mood)
        .Field("v2", &Everything::v2)
        .Field("v3", &Everything::v3)
        .Field("v4", &Everything::v4)
        .Field("tint", &Everything::tint)
        .Field("turn", &Everything::turn)
        .Field("weights", &Everything::weights)
        .Field("slots", &Everything::slots)
        .Field("curve", &Everything::curve)
        .Field("gradient", &Everything::gradient)
        .Field("other", &Everything::other)
        .Field("pivot", &Everything::pivot)
        .Field("peer", &Everything::peer)
        .Field("settings", &Everything::settings)
        .Field("onDone", &Everything::onDone)
        .Method("Ping", &Everything::Ping)
        .Method("PingWith", &Everything::PingWith);
}

// Records hook calls so tests can see when copies come alive.
class Recorder : public Component {
public:
    // Shared by all recorders, and null means no recording. A test that points it at a local
    // vector must set it back to null before that vector goes out of scope.
    static inline std::vector<std::string>* log = nullptr;
    std::string id;
    void OnCreate() override {
        // Writing down the position at this moment shows whether placement was applied before the
        // hook ran.
        if (log) log->push_back("create " + id + " at " + std::to_string(transform().position().x));
    }
};
ENGINE_COMPONENT(Recorder, "TestRecorder") { t.Field("id", &Recorder::id); }

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs side by side from writing into the same
        // directory.
        dir_ = fs::temp_directory_path() / ("muzzle-content-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "Resources");
        // Scene index 0 means scenes/a.json, which a test writes itself when it needs one, and the
        // layer name Bullets stands for number 9.
        Write("build.json", R"({"scenes": ["scenes/a.json"], "layers": {"Bullets": 9}})");
        Write("Resources/Tuning.json", R"({"type": "TestSettings", "speed": 2.5, "levels": [1, 2, 3]})");
        ASSERT_TRUE(MountContent(dir_.string()));
    }
    void TearDown() override {
        // Runs while the engine member is still alive, since members are destroyed after TearDown;
        // the cached objects go first, then the files they came from.
        Resources::Clear();
        fs::remove_all(dir_);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((dir_ / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the caller loads it.
        std::ofstream(dir_ / rel) << text;
    }
    Engine engine;
    fs::path dir_;
};

// References are written as paths: on this root component "pivot/front" leads to the grandchild
// and "." to the root itself. Assets are written by resource name, and a rotation is given as
// three angles in degrees. An event binding names a target, a component, a method and an optional
// argument.
const char* kEverythingTemplate = R"({
  "type": "Template",
  "root": {
    "name": "Root", "tag": "Player", "layer": "Bullets", "position": [1, 2, 3], "rotation": [0, 90, 0],
    "components": [{
      "type": "TestEverything", "flag": true, "count": -7, "big": 9000000000, "ratio": 0.25, "label": "hi",
      "mood": "Angry", "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "tint": "#ff000080",
      "turn": [10, 20, 30], "weights": [0.5, 1.5],
      "slots": [{"value": 3, "holder": "pivot"}, {"value": 4, "holder": "."}],
      "curve": {"keys": [[0, 0, 0, 2], [1, 2, 2, 0]]},
      "gradient": {"colors": [[0, "#000000"], [1, "#ffffff"]], "alphas": [[0, 1], [1, 0.5]]},
      "other": "pivot/front", "pivot": "pivot", "peer": "pivot/front", "settings": "Tuning",
      "onDone": [{"target": "pivot/front", "component": "TestEverything", "method": "PingWith", "arg": 7}]
    }],
    "children": [{"name": "pivot", "children": [
        {"name": "front", "active": false, "components": [{"type": "TestEverything", "count": 1}]}]}]
  }
})";

TEST_F(ContentFixture, EveryFieldKindSurvivesAJsonRoundTrip) {
    Write("Resources/Everything.json", kEverythingTemplate);
    const Template* t = Resources::Load<Template>("Everything");
    ASSERT_TRUE(t);
    SceneObject* root = t->root();
    auto* e = root->GetComponent<Everything>();
    ASSERT_TRUE(e);
    // The chained call assumes the path exists; Find yields a pointer that is used here without a
    // check.
    SceneObject* front = &root->transform().Find("pivot/front")->gameObject();
    EXPECT_EQ(root->tag(), "Player");
    // The file says "Bullets"; the number comes from the layer table in build.json.
    EXPECT_EQ(root->layer(), 9);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->count, -7);
    // Nine billion does not fit in 32 bits, so this fails if the value passes through an int on
    // the way.
    EXPECT_EQ(e->big, 9000000000LL);
    EXPECT_EQ(e->mood, Mood::Angry);
    // The last two hex digits, 80, are 128 of 255.
    EXPECT_FLOAT_EQ(e->tint.a, 128 / 255.0f);
    EXPECT_NEAR(QuatToEuler(e->turn).y, 20, 1e-3);
    EXPECT_EQ(e->slots[0].holder.get(), &root->transform().Find("pivot")->gameObject());
    EXPECT_EQ(e->slots[1].holder.get(), root);
    EXPECT_FLOAT_EQ(e->curve.Evaluate(0.5f), 1.0f);
    // Alpha runs from 1 to 0.5, so halfway it is 0.75.
    EXPECT_FLOAT_EQ(e->gradient.Evaluate(0.5f).a, 0.75f);
    EXPECT_EQ(e->other.get(), front);
    EXPECT_EQ(e->pivot.get(), front->transform().parent());
    EXPECT_EQ(e->peer.get(), front->GetComponent<Everything>());
    ASSERT_TRUE(e->settings);
    EXPECT_FLOAT_EQ(e->settings->speed, 2.5f);
    EXPECT_EQ(e->settings->levels, (std::vector<int>{1, 2, 3}));

    // Written and read again, every value comes back.
    const json written = WriteTemplate(*root);
    ReadContext ctx;
    // This name stands in for a file path in messages, because the JSON comes from memory.
    ctx.file = "written";
    SceneObject* again = ReadTemplateRoot(written, ctx);
    ASSERT_TRUE(again);
    EXPECT_EQ(ctx.errors, 0);
    // Comparing the written form covers registered fields that are not checked one by one below.
    EXPECT_EQ(WriteTemplate(*again), written);
    auto* e2 = again->GetComponent<Everything>();
    EXPECT_EQ(e2->label, "hi");
    EXPECT_EQ(e2->v4, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(e2->weights, e->weights);
    EXPECT_EQ(e2->curve, e->curve);
    EXPECT_EQ(e2->gradient, e->gradient);
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(glm::abs(glm::dot(e2->turn, e->turn)), 1.0f, 1e-5);
    // The path is resolved inside the new tree, not back to the object it was written from.
    EXPECT_EQ(e2->other.get(), &again->transform().Find("pivot/front")->gameObject());
    // The asset was written by name, and reading it finds the same cached instance.
    EXPECT_EQ(e2->settings, e->settings);
    ASSERT_EQ(e2->onDone.bindings.size(), 1u);
    EXPECT_EQ(std::get<int>(e2->onDone.bindings[0].arg), 7);
    // This tree was read directly, not through Resources, so the test deletes it itself.
    delete again;
}

TEST_F(ContentFixture, InstantiateRemapsInsideReferencesAndKeepsOutsideOnes) {
    Write("Resources/Everything.json", kEverythingTemplate);
    const Template* t = Resources::Load<Template>("Everything");
    SceneObject* outside = SceneObject::Create("Outside");
    // Adds a second binding to the loaded template in memory. Its target is not part of the
    // template's tree, so there is no counterpart in a copy to remap it to.
    t->root()->GetComponent<Everything>()->onDone.bindings.push_back({outside, "", "Ping", {}});

    SceneObject* copy = Instantiate(t);
    auto* e = copy->GetComponent<Everything>();
    SceneObject* copyFront = &copy->transform().Find("pivot/front")->gameObject();
    EXPECT_EQ(e->other.get(), copyFront);
    EXPECT_EQ(e->peer.get(), copyFront->GetComponent<Everything>());
    EXPECT_EQ(e->slots[1].holder.get(), copy);
    EXPECT_EQ(e->onDone.bindings[0].target.get(), copyFront);
    EXPECT_EQ(e->onDone.bindings[1].target.get(), outside);  // outside the copied hierarchy: kept
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));

    e->onDone.Invoke();
    EXPECT_EQ(copyFront->GetComponent<Everything>()->lastArg, 7);
    // The event reached the copy's child; the template's own child still has 0, so copies do not
    // call back into the template.
    EXPECT_EQ(t->root()->transform().Find("pivot/front")->gameObject().GetComponent<Everything>()->lastArg, 0);

    // A live copy of the copy points into the second copy.
    SceneObject* second = Instantiate(copy);
    // The source is now a live object instead of a template, and remapping has to work the same
    // way: the reference leads into the second copy and not back to the first.
    EXPECT_EQ(second->GetComponent<Everything>()->other.get(), &second->transform().Find("pivot/front")->gameObject());
}

TEST_F(ContentFixture, InstantiatedObjectsRunHooksWithTheirPlacementAndInactiveOnesWait) {
    std::vector<std::string> log;
    Recorder::log = &log;
    Write("Resources/Rec.json", R"({"type": "Template", "root": {"name": "R",
        "components": [{"type": "TestRecorder", "id": "root"}],
        "children": [{"name": "c", "active": false, "components": [{"type": "TestRecorder", "id": "child"}]}]}})");
    const Template* t = Resources::Load<Template>("Rec");
    SceneObject* copy = Instantiate(t, glm::vec3(4, 0, 0), glm::quat(1, 0, 0, 0));
    // One entry only: the root's hook ran at the position passed in, while the inactive child's
    // has not run yet.
    EXPECT_EQ(log, (std::vector<std::string>{"create root at 4.000000"}));
    copy->transform().GetChild(0)->gameObject().SetActive(true);
    // The child has no offset of its own, so its world position is the parent's; std::to_string
    // prints six decimals.
    EXPECT_EQ(log.back(), "create child at 4.000000");
    // The vector is local to this test, so the shared pointer must be dropped before returning.
    Recorder::log = nullptr;
}

TEST_F(ContentFixture, NestedTemplatesTakeFieldOverrides) {
    Write("Resources/Everything.json", kEverythingTemplate);
    // The components listed beside "template" change fields of the nested root's existing
    // component. Objects deeper down are reached through "overrides", whose keys are paths from
    // the nested root. Fields not mentioned keep the nested template's values.
    Write("Resources/Outer.json", R"({"type": "Template", "root": {"name": "Outer", "children": [
        {"template": "Everything", "name": "Inner", "position": [0, 0, 5],
         "components": [{"type": "TestEverything", "count": 42}],
         "overrides": {"pivot/front": {"active": true, "components": [{"type": "TestEverything", "label": "front"}]}}}]}})");
    const Template* outer = Resources::Load<Template>("Outer");
    ASSERT_TRUE(outer);
    Transform* inner = outer->root()->transform().Find("Inner");
    ASSERT_TRUE(inner);
    auto* e = inner->gameObject().GetComponent<Everything>();
    EXPECT_EQ(e->count, 42);    // overridden
    EXPECT_EQ(e->label, "hi");  // from the nested template
    EXPECT_EQ(inner->localPosition(), glm::vec3(0, 0, 5));
    SceneObject& front = inner->Find("pivot/front")->gameObject();
    EXPECT_TRUE(front.activeSelf());
    EXPECT_EQ(front.GetComponent<Everything>()->label, "front");
    // Only active and label were overridden on this object, so the count of 1 from the nested
    // template remains.
    EXPECT_EQ(front.GetComponent<Everything>()->count, 1);
    EXPECT_EQ(e->other.get(), &front);  // the nested template's own references follow the copy
}

TEST_F(ContentFixture, ContentErrorsNameTheFileThePathAndTheProblem) {
    // Each fault sits in its own field, component or child, so one load has to report them all,
    // which shows that reading goes on after an error.
    Write("Resources/Bad.json", R"({"type": "Template", "root": {"name": "B", "components": [
        {"type": "TestEverything", "count": "many", "mood": "Sleepy", "v3": [1, 2], "nope": 1, "other": "missing"},
        {"type": "NoSuchThing"}],
        "children": [{"template": "Absent"}]}})");
    LogCapture capture;
    const Template* t = Resources::Load<Template>("Bad");
    ASSERT_TRUE(t);  // a bad template still loads what it can
    const std::string file = (dir_ / "Resources/Bad.json").string();
    // The full file path comes first, then the JSON path with list positions counted from 0, then
    // what was expected and what was found.
    EXPECT_TRUE(capture.Contains(file + ": /root/components/0/count: expected a whole number, found a string"));
    EXPECT_TRUE(capture.Contains("/root/components/0/mood: unknown member 'Sleepy' (one of: Calm, Angry)"));
    EXPECT_TRUE(capture.Contains("/root/components/0/v3: expected a list of 3 numbers, found a list of 2"));
    EXPECT_TRUE(capture.Contains("/root/components/0/nope: TestEverything has no field 'nope'"));
    EXPECT_TRUE(capture.Contains("/root/components/0/other: no object at path 'missing'"));
    EXPECT_TRUE(capture.Contains("/root/components/1: unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(capture.Contains("/root/children/0/template: template 'Absent' could not be loaded"));
    // The unknown component and the child whose template is absent are left out, while the
    // component with faulty fields is kept.
    EXPECT_EQ(t->root()->components().size(), 1u);
    EXPECT_EQ(t->root()->transform().childCount(), 0);

    Write("Resources/Broken.json", R"({"type": "Template", "root": {)");
    // Text that does not parse gives no template at all, unlike wrong values inside valid JSON,
    // which lose only the part concerned.
    EXPECT_EQ(Resources::Load<Template>("Broken"), nullptr);
    EXPECT_TRUE(capture.Contains("Broken.json: /root: not valid JSON"));
    // Instantiate takes the null from the failed load and returns null, so the two calls can be
    // chained.
    EXPECT_EQ(Instantiate(Resources::Load<Template>("Broken")), nullptr);
    // A name that climbs out of the Resources directory is not loaded.
    EXPECT_EQ(Resources::Load<Template>("../escape"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Tuning"), nullptr);  // wrong type
    EXPECT_TRUE(capture.Contains("Resource 'Tuning' is a TestSettings, not a Template"));
}

// Hostile files are refused with the file, the JSON path and the reason; none of them may crash or hang.
TEST_F(ContentFixture, HostileFilesAreRefusedWithFilePathAndReason) {
    // Opens 20000 levels and closes none. Each one nests an object and a list, so the depth limit
    // is passed early, long before the missing end matters.
    std::string deep = R"({"type": "Template", "root": )";
    for (int i = 0; i < 20000; ++i) deep += R"({"name": "n", "children": [)";
    struct Case {
        const char* what;
        std::string text;
        std::string reason;
    };
    // Each number fails for a different reason: 1e309 is beyond a double, 1e39 fits a double but
    // not a float, and 1e300 fits a double but no integer field. The deep case must stay last,
    // because its text is still in the file when it is loaded again after the loop.
    const Case cases[] = {
        {"double overflow", R"({"type": "TestSettings", "levels": [1, 2, 1e309]})",
         ": /levels/2: number out of the range of a double"},
        {"double overflow in a key's value", R"({"type": "TestSettings", "speed": -1e400})",
         ": /speed: number out of the range of a double"},
        {"float overflow", R"({"type": "TestSettings", "speed": 1e39})", ": /speed: out of the range of a float"},
        {"integer overflow", R"({"type": "TestSettings", "levels": [1e300]})", ": /levels/0: expected a whole number"},
        {"nested too deep", deep, ": /root/children/0/children/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Resources/Hostile.json", c.text);
        // The same name is used for each case, so the cache is emptied to make the new text be
        // read.
        Resources::Clear();
        LogCapture capture;
        Resources::LoadAny("Hostile");
        EXPECT_TRUE(capture.Contains((dir_ / "Resources/Hostile.json").string() + c.reason));
    }
    LogCapture capture;
    Resources::Clear();
    // Too much depth refuses the whole resource, so the result is null and not a partial tree.
    EXPECT_EQ(Resources::LoadAny("Hostile"), nullptr);
    EXPECT_TRUE(capture.Contains("nested more than 100 deep"));

    // Opening a pipe for reading normally blocks until something writes to it, so the loader has
    // to look at the kind of file first or this test would hang.
    ASSERT_EQ(::mkfifo((dir_ / "Resources/Pipe.json").c_str(), 0600), 0);
    EXPECT_EQ(Resources::LoadAny("Pipe"), nullptr);
    EXPECT_TRUE(capture.Contains("Pipe.json: not a regular file"));
}

TEST(JsonParse, GivesWhatTheLibraryGivesAndRefusesOnlyPastTheLimits) {
    JsonParseOptions options;
    // Objects and lists both count as levels: the first case, an object holding a list holding an
    // object, sits exactly at 3.
    options.maxDepth = 3;
    struct Case {
        std::string text;
        bool comments;
        std::string refusal;  // empty: accepted
    };
    // Covers both sides of each limit. 18446744073709551615 is the largest unsigned 64-bit value
    // and has to be accepted, and the same commented text appears twice, once with comments
    // allowed and once without.
    const Case cases[] = {
        {R"({"a": [1, 2.5, -3, "x", true, null, {"b": 1}], "a2": 18446744073709551615})", false, ""},
        {"[[[1]]]", false, ""},
        {"[[[[1]]]]", false, "0/0/0: nested more than 3 deep"},
        {R"({"a": 1e400})", false, "a: number out of the range of a double"},
        {"[1, 2] // two\n", true, ""},
        {"[1, 2] // two\n", false, ": not valid JSON"},
        {R"({"a": 1} x)", false, ": not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        options.allowComments = c.comments;
        JsonParseError error;
        const std::optional<json> parsed = ParseJson<json>(c.text, options, error);
        if (c.refusal.empty()) {
            ASSERT_TRUE(parsed);
            // The library's own parser gives the expected value, with the same comment setting, so
            // the two must agree on accepted text.
            EXPECT_EQ(*parsed, json::parse(c.text, nullptr, true, c.comments));
        } else {
            EXPECT_FALSE(parsed);
            // Only the beginning is compared, up to the length of the expected text. A refusal
            // starting with a colon means the path is empty, as for stray text after the closing
            // brace.
            EXPECT_EQ((error.Path('/') + ": " + error.what).substr(0, c.refusal.size()), c.refusal);
        }
    }
}

TEST_F(ContentFixture, TemplatesThatIncludeThemselvesAreReportedWithTheChain) {
    // Builds a template whose only child is the named template, the smallest text that can form a
    // loop or a chain.
    auto nesting = [](const std::string& name) {
        return R"({"type": "Template", "root": {"children": [{"template": ")" + name + R"("}]}})";
    };
    Write("Resources/Self.json", nesting("Self"));
    // These two include each other, so the loop closes only on the second step and the message has
    // to show the chain between.
    Write("Resources/Levels/Level 1.json", nesting("Levels/Level 2"));
    Write("Resources/Levels/Level 2.json", nesting("Levels/Level 1"));
    // Here the loop runs through an asset field instead of a child, so references to assets have
    // to be followed as well.
    Write("Resources/Panel.json",
          R"({"type": "Template", "root": {"components": [{"type": "TestEverything", "settings": "Panel"}]}})");
    LogCapture capture;
    const Template* self = Resources::Load<Template>("Self");
    ASSERT_TRUE(self);  // loads without the part that cannot be
    EXPECT_EQ(self->root()->transform().childCount(), 0);
    EXPECT_TRUE(capture.Contains("Resource 'Self' includes itself: 'Self' -> 'Self'"));
    Resources::Load<Template>("Levels/Level 1");
    EXPECT_TRUE(capture.Contains("includes itself: 'Levels/Level 1' -> 'Levels/Level 2' -> 'Levels/Level 1'"));
    Resources::Load<Template>("Panel");
    EXPECT_TRUE(capture.Contains("includes itself: 'Panel' -> 'Panel'"));

    // Chain0 to Chain19 each include the next one, and Chain20 ends the line. Nothing repeats, so
    // it is the depth limit that stops it: Chain0 to Chain15 make 16 levels, and Chain16 is
    // refused.
    for (int i = 0; i < 20; ++i)
        Write("Resources/Chain" + std::to_string(i) + ".json", nesting("Chain" + std::to_string(i + 1)));
    Write("Resources/Chain20.json", R"({"type": "Template", "root": {}})");
    // The outermost template still loads, without the part beyond the limit.
    EXPECT_TRUE(Resources::Load<Template>("Chain0"));
    EXPECT_TRUE(capture.Contains("Resource 'Chain16' is nested more than 16 deep"));
}

TEST_F(ContentFixture, SettingsAssetsLoadByNameOrAsTheSingleOfTheirType) {
    // Equal pointers show that both ways of loading return one shared instance.
    EXPECT_EQ(Resources::Load<Settings>("Tuning"), Resources::LoadSingle<Settings>());
    Write("Resources/More/Tuning2.json", R"({"type": "TestSettings"})");
    Resources::Clear();
    LogCapture capture;
    EXPECT_EQ(Resources::LoadAll<Settings>().size(), 2u);
    // With two candidates LoadSingle still returns one, and the log tells how many there were.
    EXPECT_TRUE(Resources::LoadSingle<Settings>());
    EXPECT_TRUE(capture.Contains("2 TestSettings assets"));

    // Mounted by a roundabout path, the assets keep their names.
    ASSERT_TRUE(MountContent((dir_ / "." / "Resources" / ".." / "").string()));
    EXPECT_EQ(Resources::LoadAll<Settings>().size(), 2u);
    // Names are relative to the Resources directory, so subdirectories belong to them and the
    // extension does not.
    EXPECT_TRUE(Resources::Load<Settings>("More/Tuning2"));
}

TEST_F(ContentFixture, ScenesLoadAtOnceOrInTheBackgroundWithProgress) {
    std::string objects;
    // Each of the ten objects refers to o0, and o0 to itself, so a reference can point to an
    // object built in an earlier step.
    for (int i = 0; i < 10; ++i)
        objects += std::string(i ? "," : "") + R"({"name": "o)" + std::to_string(i) +
                   R"(", "components": [{"type": "TestEverything", "other": "o0"}]})";
    Write("scenes/a.json", R"({"type": "Scene", "objects": [)" + objects + "]}");
    SceneObject* keeper = SceneObject::Create("Keeper");
    SceneObject::KeepAcrossLoads(keeper);
    SceneObject* doomed = SceneObject::Create("Doomed");
    // Turns false once its object is destroyed, so it can be tested after the load, when the raw
    // pointer can no longer be used.
    Ref<SceneObject> doomedRef(doomed);

    // A small budget spreads the building over several steps, so that progress can be seen rising
    // between the first and the third.
    engine.asyncBuildBudget = 3;
    auto op = SceneManager::LoadSceneAsync(0);
    // Holds back the switch to the new scene, not the building of it.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine.Step(1.0 / 60);
        progress.push_back(op->progress);
    }
    EXPECT_LT(progress[0], progress[2]);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f);  // waits at 0.9 until activation is allowed
    // The old scene's object lives on while the finished scene waits.
    EXPECT_TRUE(doomedRef);
    op->allowSceneActivation = true;
    // Allowing activation does nothing by itself; the switch happens during the next step.
    engine.Step(1.0 / 60);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(doomedRef);
    EXPECT_TRUE(keeper->Alive());
    Scene* scene = SceneManager::GetActiveScene();
    // The kept object is alive but is not counted among the new scene's roots.
    EXPECT_EQ(scene->rootCount(), 10);
    // Resolved across build steps: the eighth object finds the first one of the same scene.
    EXPECT_EQ(scene->roots()[7]->GetComponent<Everything>()->other.get(), scene->roots()[0]);
    EXPECT_EQ(FindAll<Everything>().size(), 10u);
}

// Each load builds from the file as it is then: neither the last load's objects nor an older text show through.
TEST_F(ContentFixture, AReloadedSceneComesFromItsFileAsItIsNow) {
    auto scene = [](const std::string& name, int count) {
        return R"({"type": "Scene", "objects": [{"name": ")" + name +
               R"(", "components": [{"type": "TestEverything", "count": )" + std::to_string(count) + "}]}]}";
    };
    // Looks the object up again on each call, because a load replaces the scene's objects and a
    // stored pointer would dangle.
    auto first = [] { return SceneManager::GetActiveScene()->roots()[0]; };
    Write("scenes/a.json", scene("First", 1));
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    // Changes only the live object, so the next load shows whether anything from memory survives.
    first()->SetName("Renamed");
    first()->GetComponent<Everything>()->count = 99;
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    EXPECT_EQ(first()->name(), "First");
    EXPECT_EQ(first()->GetComponent<Everything>()->count, 1);

    // Both names have five letters and both counts one digit, so a file size comparison alone
    // could not notice the change.
    Write("scenes/a.json", scene("Other", 2));  // the same length
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    EXPECT_EQ(first()->name(), "Other");
    EXPECT_EQ(first()->GetComponent<Everything>()->count, 2);

    Write("scenes/a.json", R"({"type": "Scene", "objects": [)");
    LogCapture capture;
    // The text breaks off inside the list, so the load returns false, and the message points at
    // the entry where parsing stopped.
    EXPECT_FALSE(SceneManager::LoadSceneNow(0));
    EXPECT_TRUE(capture.Contains("a.json: /objects/0: not valid JSON"));
}

TEST_F(ContentFixture, ContentMethodsAreCalledByName) {
    SceneObject* o = SceneObject::Create("o");
    auto* e = o->AddComponent<Everything>();
    // The names are those given in the registration, and the result tells whether a method was
    // found and called.
    EXPECT_TRUE(CallMethod(*o, "TestEverything", "Ping"));
    EXPECT_TRUE(CallMethod(*o, "", "PingWith", 3.0f));  // numbers convert
    // An unknown method name is answered with false and leaves both counters alone, as the values
    // below confirm.
    EXPECT_FALSE(CallMethod(*o, "", "Missing"));
    EXPECT_EQ(e->calls, 1);
    EXPECT_EQ(e->lastArg, 3);
}

}  // namespace
