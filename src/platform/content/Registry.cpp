/*
 * Holds the table of reflected types and uses it to move fields between JSON and live objects.
 * Registration stores only a name, a type and a build callback; the first lookup of a type runs
 * that callback, which fills in its fields and methods. Reading, writing and copying then walk
 * those fields, whose functions call the codecs, and the codecs for nested records come back here
 * through ReadRecord, WriteRecord and CopyRecord. ReadContext carries the path for error messages
 * and the reference fixups, which run last against a ReferenceScope once the objects they name
 * exist.
 */
#include "platform/content/Registry.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/Log.h"

namespace engine {

// The map is a local static, so it is constructed by the first call, even when a static
// initialiser in another file registers a type before this file's globals are set up.
std::unordered_map<std::type_index, Registry::Pending>& Registry::ByType() {
    static std::unordered_map<std::type_index, Pending> types;
    return types;
}

std::unordered_map<std::string, std::type_index>& Registry::ByName() {
    static std::unordered_map<std::string, std::type_index> names;
    return names;
}

// The name and type are copied out first because pending is moved at the end. When two types share
// a name, emplace keeps the first, so the name goes on finding that one and the second is
// reachable by its C++ type only. Registering the same type again replaces its entry, which is
// then built afresh on next use.
void Registry::AddPending(Pending pending) {
    const std::type_index type = pending.info.type;
    const std::string name = pending.info.name;
    auto [it, inserted] = ByName().emplace(name, type);
    if (!inserted && it->second != type) Log::Err("Two types are registered as '", name, "'");
    ByType().insert_or_assign(type, std::move(pending));
}

// Runs the build callback once, on first use. A build that calls Base() looks up the base type and
// so completes it first, which is why the base's fields are there to be taken over. A lookup made
// while the same type is still building gets the partly filled info. The returned pointer stays
// valid as the map grows, since unordered_map does not move its elements.
TypeInfo* Registry::Complete(Pending& pending) {
    if (!pending.built && !pending.building) {
        pending.building = true;  // a base that names its derived type does not loop
        pending.build(pending.info);
        pending.building = false;
        pending.built = true;
    }
    return &pending.info;
}

const TypeInfo* Registry::Find(const std::string& name) {
    auto it = ByName().find(name);
    return it == ByName().end() ? nullptr : Find(it->second);
}

const TypeInfo* Registry::Find(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : Complete(it->second);
}

// Looks up the exact dynamic type of the object. A class that is not registered itself gives null,
// even if its base class is registered.
const TypeInfo* Registry::OfObject(const Object& object) {
    // Asked for every component a copy or a read touches: a type's name is hashed on its first ask, not on each.
    struct Seen {
        const std::type_info* type = nullptr;
        const TypeInfo* info = nullptr;
    };
    // One cache per thread, so a hit needs neither a lock nor a look at the shared map.
    thread_local std::array<Seen, 64> seen{};
    const std::type_info& type = typeid(object);
    // The low four bits of the address are dropped because alignment makes them poor at telling
    // types apart. Address 0x1230 becomes 0x123, or 291, and 291 % 64 picks slot 35. Two types
    // that land on one slot just overwrite each other, since the next line compares the full
    // address.
    Seen& slot = seen[(reinterpret_cast<uintptr_t>(&type) >> 4) % seen.size()];
    if (slot.type == &type) return slot.info;
    const TypeInfo* info = Find(std::type_index(type));
    // A miss is not cached, so a type registered later is still found.
    if (info) slot = {&type, info};
    return info;
}

// Completes each type, then sorts by name because the hash map's own order is unspecified.
// Completing looks types up without inserting any, so the loop's iterators hold.
std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [type, pending] : ByType()) out.push_back(Complete(pending));
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

namespace {
std::unordered_map<std::type_index, std::vector<std::pair<std::string, int64_t>>>& Enums() {
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, int64_t>>> enums;
    return enums;
}
}  // namespace

void Registry::AddEnum(std::type_index type, std::vector<std::pair<std::string, int64_t>> members) {
    // A second registration of the same enum replaces the member list.
    Enums()[type] = std::move(members);
}

const std::vector<std::pair<std::string, int64_t>>* Registry::EnumMembers(std::type_index type) {
    auto it = Enums().find(type);
    return it == Enums().end() ? nullptr : &it->second;
}

const std::vector<std::pair<std::string, int64_t>>* EnumMembersOf(std::type_index type) {
    return Registry::EnumMembers(type);
}

// A linear search in which the first match wins, in the order the build callback added the fields.
const FieldInfo* TypeInfo::FindField(const std::string& fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& methodName) const {
    for (const MethodInfo& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

// Walks the keys of the JSON, not the fields of the type, so a field missing from the JSON keeps
// the value the object already has, and a key that matches no field is reported.
void TypeInfo::ReadFields(const json& j, void* object, ReadContext& ctx, bool skipTypeKey) const {
    if (!j.is_object()) {
        ctx.Error("expected an object with the fields of " + name + ", found " + JsonKind(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Component and asset JSON carries these keys beside the fields, so they must not be
        // reported as unknown. Records pass false, which lets a record have a field of its own
        // called "type".
        if (skipTypeKey && (it.key() == "type" || it.key() == "enabled")) continue;
        if (const FieldInfo* f = FindField(it.key())) {
            f->read(it.value(), object, ctx);
        } else {
            // A known field enters its own scope inside read; here it is done by hand so that the
            // error's path ends in the unknown key.
            auto scope = ctx.Enter(it.key());
            ctx.Error(name + " has no field '" + it.key() + "'");
        }
    }
}

void TypeInfo::WriteFields(const void* object, json& j, WriteContext& ctx) const {
    // An existing object is kept, so keys the caller has already put there survive next to the
    // fields.
    if (!j.is_object()) j = json::object();
    for (const FieldInfo& f : fields) f.write(object, j[f.name], ctx);
}

void TypeInfo::CopyFields(const void* source, void* target, CopyContext& ctx) const {
    for (const FieldInfo& f : fields) f.copy(source, target, ctx);
}

void ReadRecord(const json& j, void* object, std::type_index type, ReadContext& ctx) {
    const TypeInfo* info = Registry::Find(type);
    if (!info) {
        ctx.Error(std::string("field type ") + type.name() + " is not registered");
        return;
    }
    info->ReadFields(j, object, ctx, false);
}

// An unregistered type is written as an empty object without an error, whereas ReadRecord reports
// it.
void WriteRecord(const void* object, json& j, std::type_index type, WriteContext& ctx) {
    j = json::object();
    if (const TypeInfo* info = Registry::Find(type)) info->WriteFields(object, j, ctx);
}

void CopyRecord(const void* source, void* target, std::type_index type, CopyContext& ctx) {
    if (const TypeInfo* info = Registry::Find(type)) info->CopyFields(source, target, ctx);
}

// ---------------------------------------------------------------- read context and scopes

void ReadContext::Error(const std::string& message) {
    ++errors;
    Log::Error(file + ": " + Pointer() + ": " + message);
}

// Joins the segments, so "keys" and "2" give "/keys/2"; with no segments the result is "/".
std::string ReadContext::Pointer() const {
    if (path.empty()) return "/";
    std::string out;
    for (const std::string& segment : path) out += "/" + segment;
    return out;
}

// The list is moved out before the loop, so a fixup that adds another does not disturb the
// iteration; the new one waits for the next call. Each fixup runs once.
void ReadContext::ResolveAll(const ReferenceScope& scope) {
    auto pending = std::move(fixups);
    fixups.clear();
    for (auto& fixup : pending) fixup(scope);
}

namespace {
// Adds a zero-based suffix only from the second sibling of a name on: Door, Wall, Door, Door
// become "Door", "Wall", "Door[1]", "Door[2]". ReferenceScope::Resolve counts roots the same way,
// so the two must change together.
std::string SegmentFor(const SceneObject& object, const std::vector<SceneObject*>& siblings) {
    int before = 0;
    for (SceneObject* s : siblings) {
        if (s == &object) break;
        if (s->name() == object.name()) ++before;
    }
    return before ? object.name() + "[" + std::to_string(before) + "]" : object.name();
}

std::vector<SceneObject*> ChildObjects(const Transform& t) {
    std::vector<SceneObject*> out;
    for (Transform* c : t.children()) out.push_back(&c->gameObject());
    return out;
}
}  // namespace

// With a root set, the path is relative to it and goes straight to Transform::Find. Otherwise the
// first segment picks one of the roots and the rest is searched below that one.
SceneObject* ReferenceScope::Resolve(const std::string& path) const {
    if (root) {
        Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    if (!roots) return nullptr;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // The first segment names a root, with "[k]" for the k-th root of that name.
    int occurrence = 0;
    std::string name = first;
    if (first.size() > 2 && first.back() == ']') {
        const size_t open = first.rfind('[');
        if (open != std::string::npos) {
            // atoi stops at the closing bracket, so "Door[2]" gives 2 and the name "Door".
            occurrence = std::atoi(first.c_str() + open + 1);
            name = first.substr(0, open);
        }
    }
    for (SceneObject* r : *roots) {
        // The counter falls only when the name matches, because the left side is tested first. For
        // "Door[1]" the first Door sees 1 and is passed over, and the second sees 0 and is taken.
        if (r->name() != name || occurrence-- != 0) continue;
        if (slash == std::string::npos) return r;
        Transform* t = r->transform().Find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    return nullptr;
}

// Climbs from the object to the top, collecting segments leaf first, and joins them in reverse. An
// object outside the scope gives an empty string.
std::string ReferenceScope::PathOf(const SceneObject& object) const {
    std::vector<std::string> segments;
    const Transform* t = &object.transform();
    while (true) {
        const SceneObject& o = t->gameObject();
        if (root && &o == root) break;
        const Transform* parent = t->parent();
        if (!parent) {
            // Getting here with a root set means the climb never met it, so the object is not
            // below it. Without one, the topmost object has to be in the list of roots.
            if (root || !roots || std::find(roots->begin(), roots->end(), &o) == roots->end()) return {};
            segments.push_back(SegmentFor(o, *roots));
            break;
        }
        segments.push_back(SegmentFor(o, ChildObjects(*parent)));
        t = parent;
    }
    // No segments means the object is the root itself.
    if (segments.empty()) return ".";
    std::string out;
    for (auto it = segments.rbegin(); it != segments.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

// ---------------------------------------------------------------- value codecs

const char* JsonKind(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        default: return "something else";
    }
}

// The list must have exactly count numbers. Values are stored as they are checked, so a failure
// part way leaves the earlier ones in out; the callers here read into a local array and drop it on
// false.
bool ReadFloats(const json& j, float* out, int count, ReadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) != count) {
        ctx.Error("expected a list of " + std::to_string(count) + " numbers, found " +
                  (j.is_array() ? "a list of " + std::to_string(j.size()) : std::string(JsonKind(j))));
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const json& number = j[static_cast<size_t>(i)];
        // The range is checked on the double, before narrowing, because converting a value outside
        // float's range is undefined.
        if (!number.is_number() || !FitsFloat(number.get<double>())) {
            ctx.Error("expected a list of " + std::to_string(count) + " numbers");
            return false;
        }
        out[i] = static_cast<float>(number.get<double>());
    }
    return true;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Seven characters give three channels and nine give four; without the last pair alpha stays 1.
// "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0. The result is stored only when each
// digit is valid.
bool ParseHexColor(const std::string& s, Color& out) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
}  // namespace

// Takes a hex string or a list of three or four numbers. On an error v keeps its old value, and
// ReadFloats has already reported a bad list.
void Codec<Color>::Read(const json& j, Color& v, ReadContext& ctx) {
    if (j.is_string()) {
        if (!ParseHexColor(j.get<std::string>(), v)) ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        if (ReadFloats(j, c, static_cast<int>(j.size()), ctx)) v = {c[0], c[1], c[2], c[3]};
        return;
    }
    ctx.Error(std::string("expected a colour, found ") + JsonKind(j));
}

// A list of floats keeps the full precision that two hex digits per channel would round away.
void Codec<Color>::Write(const Color& v, json& j, WriteContext&) { j = json::array({v.r, v.g, v.b, v.a}); }

// Accepts a bare list of keys or an object holding "keys". The keys gather in a local vector, so
// an error in one of them leaves v as it was.
void Codec<AnimationCurve>::Read(const json& j, AnimationCurve& v, ReadContext& ctx) {
    const json* keys = &j;
    if (j.is_object()) {
        if (!j.contains("keys")) {
            ctx.Error("a curve needs \"keys\"");
            return;
        }
        keys = &j["keys"];
    }
    if (!keys->is_array()) {
        ctx.Error(std::string("expected a list of curve keys, found ") + JsonKind(*keys));
        return;
    }
    std::vector<Keyframe> out;
    bool needSmoothing = false;
    for (size_t i = 0; i < keys->size(); ++i) {
        auto scope = ctx.Enter(i);
        const json& k = (*keys)[i];
        float f[4] = {0, 0, 0, 0};
        const int n = k.is_array() ? static_cast<int>(k.size()) : 0;
        if (n != 2 && n != 4) {
            ctx.Error("a curve key is [time, value] or [time, value, inTangent, outTangent]");
            return;
        }
        if (!ReadFloats(k, f, n, ctx)) return;
        // A two-number key has no tangents, and one such key is enough to have the whole curve
        // smoothed below.
        needSmoothing |= n == 2;
        out.push_back({f[0], f[1], f[2], f[3]});
    }
    v = AnimationCurve(std::move(out));
    if (needSmoothing) v.SmoothTangents();
}

// Each key is written with both tangents, so reading the result back does not trigger smoothing.
void Codec<AnimationCurve>::Write(const AnimationCurve& v, json& j, WriteContext&) {
    j = json::object();
    json keys = json::array();
    for (const Keyframe& k : v.keys()) keys.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
    j["keys"] = std::move(keys);
}

// Builds a separate gradient and moves it into v at the end, so an early return leaves v
// unchanged. Both lists are optional.
void Codec<Gradient>::Read(const json& j, Gradient& v, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected a gradient {\"colors\": ..., \"alphas\": ...}, found ") + JsonKind(j));
        return;
    }
    Gradient g;
    if (j.contains("colors")) {
        auto scope = ctx.Enter("colors");
        for (size_t i = 0; i < j["colors"].size(); ++i) {
            auto item = ctx.Enter(i);
            const json& k = j["colors"][i];
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) {
                ctx.Error("a colour key is [time, colour]");
                return;
            }
            GradientColorKey key;
            Codec<float>::Read(k[0], key.time, ctx);
            Codec<Color>::Read(k[1], key.color, ctx);
            g.colorKeys.push_back(key);
        }
    }
    if (j.contains("alphas")) {
        auto scope = ctx.Enter("alphas");
        for (size_t i = 0; i < j["alphas"].size(); ++i) {
            auto item = ctx.Enter(i);
            float f[2];
            if (!ReadFloats(j["alphas"][i], f, 2, ctx)) return;
            // The JSON has time first but the alpha key takes alpha first, hence the swap: [0.25,
            // 1] becomes {1, 0.25}.
            g.alphaKeys.push_back({f[1], f[0]});
        }
    }
    v = std::move(g);
}

void Codec<Gradient>::Write(const Gradient& v, json& j, WriteContext& ctx) {
    j = json::object();
    json colors = json::array(), alphas = json::array();
    for (auto& k : v.colorKeys) {
        json c;
        Codec<Color>::Write(k.color, c, ctx);
        colors.push_back(json::array({k.time, c}));
    }
    for (auto& k : v.alphaKeys) alphas.push_back(json::array({k.time, k.alpha}));
    j["colors"] = std::move(colors);
    j["alphas"] = std::move(alphas);
}

}  // namespace engine
