/*
 * Turns content JSON into detached object hierarchies, writes hierarchies back as JSON, and
 * supplies the engine's scene loader. ReadObject and ApplyObject recurse through children, nested
 * templates and overrides, while a shared ReadContext carries the path for error messages and the
 * references still to be resolved. Those are resolved once a whole template or scene has been
 * built, since a reference may name an object that comes later. A scene goes from
 * JsonSceneLoader::Begin, through the cache of parsed documents, to a builder that Step advances
 * in slices. MountContent comes first, as it sets the resource root, scene list and layer names.
 */
#include "platform/content/SceneJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "platform/content/JsonParse.h"
#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// The whole file, refusing what is not a regular file (a pipe or a device would block or never end).
bool ReadRegularFile(const std::string& path, std::string& text, std::string& error) {
    // O_NONBLOCK keeps the open itself from waiting on a pipe without a writer. The type is then
    // checked on the open descriptor, so the file checked is the file read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        error = "cannot be opened";
        if (fd >= 0) ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "not a regular file";
        return false;
    }
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes is the end of the file and counts as success, so an empty file passes here
        // with empty text.
        if (n <= 0) {
            ::close(fd);
            if (n < 0) error = "cannot be read";
            return n == 0;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
}

json ParseContentText(const std::string& path, const std::string& text) {
    JsonParseOptions options;
    options.maxDepth = kMaxContentDepth;
    options.allowComments = true;
    JsonParseError problem;
    if (auto j = ParseJson<json>(text, options, problem)) return std::move(*j);
    Log::Err(path, ": /", problem.Path('/'), ": ", problem.what);
    return nullptr;
}
}  // namespace

json ReadJsonFile(const std::string& path) {
    std::string text, error;
    if (!ReadRegularFile(path, text, error)) {
        Log::Err(path, ": ", error);
        return nullptr;
    }
    return ParseContentText(path, text);
}

bool WriteJsonFile(const std::string& path, const json& j) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Err(path, ": cannot be written");
        return false;
    }
    out << j.dump(2) << "\n";
    return static_cast<bool>(out);
}

// ---------------------------------------------------------------- reading

namespace {
void ApplyObject(const json& j, SceneObject& object, ReadContext& ctx, bool fromTemplate);

void ReadLayer(const json& j, SceneObject& object, ReadContext& ctx) {
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < 32) object.SetLayer(j.get<int>());
    else if (j.is_string() && Layers::NameToLayer(j.get<std::string>()) >= 0)
        object.SetLayer(Layers::NameToLayer(j.get<std::string>()));
    else ctx.Error("expected a layer number 0..31 or a layer name from build.json");
}

Component* FindComponentOfType(SceneObject& object, const TypeInfo& info) {
    for (auto& c : object.components())
        if (Registry::OfObject(*c) == &info) return c.get();
    return nullptr;
}

// With `merge`, an entry goes to the first component of its type and adds one when there is none,
// so two entries of one type both land on the same component. Without it, each valid entry adds a
// component.
void ReadComponents(const json& list, SceneObject& object, ReadContext& ctx, bool merge) {
    auto scope = ctx.Enter("components");
    if (!list.is_array()) {
        ctx.Error("expected a list of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        auto item = ctx.Enter(i);
        const json& entry = list[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx.Error("a component needs a \"type\"");
            continue;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* info = Registry::Find(typeName);
        if (!info || info->kind != TypeKind::Component || !info->makeComponent) {
            ctx.Error("unknown component type '" + typeName + "'; the component is left out");
            continue;
        }
        Component* target = merge ? FindComponentOfType(object, *info) : nullptr;
        if (!target) target = object.AddComponent(info->makeComponent());
        ReadComponentFields(entry, *target, ctx);
    }
}

void ReadChildren(const json& list, SceneObject& object, ReadContext& ctx) {
    auto scope = ctx.Enter("children");
    if (!list.is_array()) {
        ctx.Error("expected a list of children");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        auto item = ctx.Enter(i);
        if (SceneObject* child = ReadObject(list[i], ctx)) Engine::LinkDetached(*child, object);
    }
}

void ReadOverrides(const json& overrides, SceneObject& object, ReadContext& ctx) {
    auto scope = ctx.Enter("overrides");
    if (!overrides.is_object()) {
        ctx.Error("expected an object of path: changes");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        auto item = ctx.Enter(it.key());
        // The key is a path below `object`, such as "pivot/front"; the changes given for it are
        // merged as they are for the template's root.
        Transform* target = object.transform().Find(it.key());
        if (!target) {
            ctx.Error("the template has no object at '" + it.key() + "'");
            continue;
        }
        ApplyObject(it.value(), target->gameObject(), ctx, true);
    }
}

void ApplyObject(const json& j, SceneObject& object, ReadContext& ctx, bool fromTemplate) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object, found ") + JsonKind(j));
        return;
    }
    Transform& t = object.transform();
    // json keeps its keys sorted, so the order in the file does not matter: "children" and
    // "components" come before "overrides", and an override path can therefore reach a child that
    // the same description adds. Keys that are absent leave the object, or the template's copy, as
    // it was.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        auto scope = ctx.Enter(key);
        if (key == "name") {
            std::string name = object.name();
            Codec<std::string>::Read(v, name, ctx);
            object.SetName(name);
        } else if (key == "tag") {
            std::string tag = object.tag();
            Codec<std::string>::Read(v, tag, ctx);
            object.SetTag(tag);
        } else if (key == "layer") {
            ReadLayer(v, object, ctx);
        } else if (key == "active") {
            bool active = object.activeSelf();
            Codec<bool>::Read(v, active, ctx);
            object.SetActive(active);
        } else if (key == "position") {
            glm::vec3 p = t.localPosition();
            Codec<glm::vec3>::Read(v, p, ctx);
            t.SetLocalPosition(p);
        } else if (key == "rotation") {
            glm::quat q = t.localRotation();
            Codec<glm::quat>::Read(v, q, ctx);
            t.SetLocalRotation(q);
        } else if (key == "scale") {
            glm::vec3 s = t.localScale();
            Codec<glm::vec3>::Read(v, s, ctx);
            t.SetLocalScale(s);
        } else if (key == "components") {
            // ReadComponents enters "components" itself, so the key comes off the path first;
            // otherwise errors would read components/components/0. It goes back on afterwards for
            // `scope` to remove. The two branches below do the same.
            ctx.path.pop_back();
            ReadComponents(v, object, ctx, fromTemplate);
            ctx.path.push_back(key);
        } else if (key == "children") {
            ctx.path.pop_back();
            ReadChildren(v, object, ctx);
            ctx.path.push_back(key);
        } else if (key == "overrides" && fromTemplate) {
            ctx.path.pop_back();
            ReadOverrides(v, object, ctx);
            ctx.path.push_back(key);
        } else if (key != "template") {
            ctx.Error("unknown key '" + key + "'");
        }
    }
}

// An object with two children, one of which has a child of its own, counts 1 + 1 + 2 = 4. A
// template reference counts as one plus the children listed beside it, whatever the template
// holds.
int CountObjects(const json& j) {
    int n = 1;
    if (j.is_object() && j.contains("children") && j["children"].is_array())
        for (const json& c : j["children"]) n += CountObjects(c);
    return n;
}
}  // namespace

void ReadComponentFields(const json& j, Component& component, ReadContext& ctx) {
    const TypeInfo* info = Registry::OfObject(component);
    if (!info) return;
    if (j.contains("enabled")) {
        auto scope = ctx.Enter("enabled");
        bool enabled = component.enabled();
        Codec<bool>::Read(j["enabled"], enabled, ctx);
        component.SetEnabled(enabled);
    }
    info->ReadFields(j, info->fromObject(&component), ctx);
}

SceneObject* ReadObject(const json& j, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object, found ") + JsonKind(j));
        return nullptr;
    }
    if (j.contains("template")) {
        auto scope = ctx.Enter("template");
        if (!j["template"].is_string()) {
            ctx.Error("expected a template name");
            return nullptr;
        }
        const std::string name = j["template"].get<std::string>();
        const Template* t = Resources::Load<Template>(name);
        if (!t || !t->root()) {
            ctx.Error("template '" + name + "' could not be loaded; the object is left out");
            return nullptr;
        }
        // The object's own keys are applied with "template" off the path, so that errors name them
        // directly; it is put back for `scope` to remove.
        ctx.path.pop_back();
        // The loaded template is kept and shared, so the changes go to a copy and the next object
        // made from it starts from the unchanged prototype.
        SceneObject* object = CloneDetached(*t->root());
        ApplyObject(j, *object, ctx, true);
        ctx.path.push_back("template");
        return object;
    }
    SceneObject* object = SceneObject::CreateDetached("Object");
    ApplyObject(j, *object, ctx, false);
    return object;
}

SceneObject* ReadTemplateRoot(const json& j, ReadContext& ctx) {
    if (!j.contains("root")) {
        ctx.Error("a template needs a \"root\" object");
        return nullptr;
    }
    SceneObject* root;
    {
        auto scope = ctx.Enter("root");
        root = ReadObject(j["root"], ctx);
    }
    if (!root) return nullptr;
    // The "root" scope has closed and the whole hierarchy exists, so references may point forwards
    // as well as backwards. With `root` as the scope they are looked up within this template.
    ReferenceScope scope;
    scope.root = root;
    ctx.ResolveAll(scope);
    return root;
}

// ---------------------------------------------------------------- writing

json WriteComponent(const Component& component, WriteContext& ctx) {
    json j = json::object();
    const TypeInfo* info = Registry::OfObject(component);
    if (!info) {
        Log::Err("Component ", typeid(component).name(), " is not registered and is not written");
        return nullptr;
    }
    j["type"] = info->name;
    if (!component.enabled()) j["enabled"] = false;
    info->WriteFields(info->fromObject(const_cast<Component*>(&component)), j, ctx);
    return j;
}

// "Untagged", layer 0 and the active state are left out as defaults, while name and placement are
// written each time. An object that came from a template is written in full, with its children and
// no "template" key.
json WriteObject(const SceneObject& object, WriteContext& ctx) {
    json j = json::object();
    WriteContext& w = ctx;
    j["name"] = object.name();
    if (object.tag() != "Untagged") j["tag"] = object.tag();
    if (object.layer() != 0) j["layer"] = object.layer();
    if (!object.activeSelf()) j["active"] = false;
    const Transform& t = object.transform();
    Codec<glm::vec3>::Write(t.localPosition(), j["position"], w);
    Codec<glm::quat>::Write(t.localRotation(), j["rotation"], w);
    Codec<glm::vec3>::Write(t.localScale(), j["scale"], w);
    json components = json::array();
    for (auto& c : object.components())
        if (json cj = WriteComponent(*c, ctx); !cj.is_null()) components.push_back(std::move(cj));
    if (!components.empty()) j["components"] = std::move(components);
    if (t.childCount() > 0) {
        json children = json::array();
        for (Transform* child : t.children()) children.push_back(WriteObject(child->gameObject(), ctx));
        j["children"] = std::move(children);
    }
    return j;
}

json WriteScene(const std::vector<SceneObject*>& roots) {
    WriteContext ctx;
    // References are written against the full list of roots, the same scope in which
    // JsonSceneBuilder::Step resolves them.
    ctx.scope.roots = &roots;
    json objects = json::array();
    for (SceneObject* root : roots) objects.push_back(WriteObject(*root, ctx));
    return json{{"type", "Scene"}, {"objects", std::move(objects)}};
}

json WriteTemplate(const SceneObject& root) {
    WriteContext ctx;
    ctx.scope.root = const_cast<SceneObject*>(&root);
    return json{{"type", "Template"}, {"root", WriteObject(root, ctx)}};
}

// ---------------------------------------------------------------- scene loading

namespace {
// Builds a scene a few roots at a time: call Step until it returns 1, then TakeRoots. It shares
// the parsed document with the cache, so the document outlives a cache entry that is replaced
// meanwhile.
class JsonSceneBuilder : public SceneBuilder {
public:
    JsonSceneBuilder(std::shared_ptr<const json> doc, std::string file) : doc_(std::move(doc)) {
        ctx_.file = std::move(file);
        // Begin has checked that "objects" is an array; the const operator[] may not be used with
        // an absent key. The sum is the full measure for Step's progress.
        for (const json& o : (*doc_)["objects"]) total_ += CountObjects(o);
    }
    // Roots belong to the builder until TakeRoots moves them out and leaves the list empty, so an
    // abandoned load frees what it had built.
    ~JsonSceneBuilder() override {
        for (SceneObject* root : roots_) delete root;
    }

    float Step(int budget) override {
        const json& objects = (*doc_)["objects"];
        // The budget counts objects, but a root is built whole: with a budget of 10, a root of 50
        // objects is finished and leaves -40, which ends the loop. If the scene has 200 objects,
        // Step then returns 50 / 200 = 0.25.
        while (next_ < objects.size() && budget > 0) {
            auto scope = ctx_.Enter("objects");
            auto item = ctx_.Enter(next_);
            const int count = CountObjects(objects[next_]);
            if (SceneObject* root = ReadObject(objects[next_], ctx_)) roots_.push_back(root);
            built_ += count;
            budget -= count;
            ++next_;
        }
        if (next_ < objects.size()) return total_ ? static_cast<float>(built_) / static_cast<float>(total_) : 0;
        // Roots may refer to one another, so this waits for the last one; resolved_ keeps a
        // further Step from doing it again. A scene without objects arrives here on its first
        // call.
        if (!resolved_) {
            ReferenceScope scope;
            scope.roots = &roots_;
            ctx_.ResolveAll(scope);
            resolved_ = true;
        }
        return 1.0f;
    }

    std::vector<SceneObject*> TakeRoots() override { return std::move(roots_); }

private:
    std::shared_ptr<const json> doc_;
    ReadContext ctx_;
    std::vector<SceneObject*> roots_;
    size_t next_ = 0;
    int total_ = 0, built_ = 0;
    bool resolved_ = false;
};

// A scene is read again at every reload: its document is parsed again only when the file's text has changed.
// The text is remembered by its length and hash rather than kept: the level scene's is 0.4 MB.
class ParsedScenes {
public:
    std::shared_ptr<const json> Get(const std::string& path) {
        std::string text, error;
        if (!ReadRegularFile(path, text, error)) {
            Log::Err(path, ": ", error);
            return nullptr;
        }
        // The file is read each time and the parse alone is saved. Length and hash must both match
        // for the text to count as unchanged.
        const size_t digest = std::hash<std::string>{}(text);
        Entry& cached = byPath_[path];
        if (cached.doc && cached.size == text.size() && cached.digest == digest) return cached.doc;
        json doc = ParseContentText(path, text);
        // Text that does not parse also drops the previous document, so the old scene is not
        // served in its place.
        if (doc.is_null()) {
            byPath_.erase(path);
            return nullptr;
        }
        cached.size = text.size();
        cached.digest = digest;
        cached.doc = std::make_shared<const json>(std::move(doc));
        return cached.doc;
    }

private:
    struct Entry {
        size_t size = 0, digest = 0;
        std::shared_ptr<const json> doc;
    };
    std::unordered_map<std::string, Entry> byPath_;
};

struct ContentState {
    std::string root;
    JsonSceneLoader loader;
    ParsedScenes scenes;
};
ContentState& Content() {
    static ContentState state;
    return state;
}
}  // namespace

std::unique_ptr<SceneBuilder> JsonSceneLoader::Begin(const std::string& path) {
    std::shared_ptr<const json> doc = Content().scenes.Get(path);
    if (!doc) return nullptr;
    // The order matters: value() throws on anything but an object, and "objects" must be known to
    // exist before it is indexed.
    if (!doc->is_object() || doc->value("type", "") != "Scene" || !doc->contains("objects") ||
        !(*doc)["objects"].is_array()) {
        Log::Err(path, ": /: a scene file is {\"type\": \"Scene\", \"objects\": [...]}");
        return nullptr;
    }
    return std::make_unique<JsonSceneBuilder>(std::move(doc), path);
}

bool MountContent(const std::string& contentDirectory) {
    const std::string buildFile = (fs::path(contentDirectory) / "build.json").string();
    const json build = ReadJsonFile(buildFile);
    // Checked before anything is changed, so a bad build.json leaves the content mounted earlier
    // in place.
    if (!build.is_object() || !build.contains("scenes") || !build["scenes"].is_array()) {
        Log::Err(buildFile, ": /: expected {\"scenes\": [...]}");
        return false;
    }
    Content().root = contentDirectory;
    Resources::SetRoot((fs::path(contentDirectory) / "Resources").string());
    std::vector<std::string> scenes;
    for (const json& s : build["scenes"])
        if (s.is_string()) scenes.push_back((fs::path(contentDirectory) / s.get<std::string>()).string());
    Engine::Get().buildScenes() = std::move(scenes);
    Engine::Get().SetSceneLoader(&Content().loader);
    // Names from an earlier mount are cleared first. The file maps name to number, so {"Gates": 8}
    // names layer 8; ReadLayer depends on this when a scene gives its layer by name.
    Layers::Reset();
    if (build.contains("layers") && build["layers"].is_object())
        for (auto it = build["layers"].begin(); it != build["layers"].end(); ++it)
            if (it.value().is_number_integer()) Layers::SetName(it.value().get<int>(), it.key());
    return true;
}

const std::string& ContentRoot() { return Content().root; }

}  // namespace engine
