/*
 * Reads field values from JSON, writes them back and copies them between object trees, with the
 * codec for each type chosen at compile time. Containers call the codec of their element type, and
 * types without a specialisation go to the record functions. Problems in a read are reported to
 * the shared ReadContext and reading goes on, so one pass can report several. Paths to scene
 * objects are only queued while reading: ResolveAll has to run once the objects exist and before
 * the values read are moved. Copying in turn needs the maps of CopyContext filled beforehand.
 */
#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/content/JsonParse.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

using json = nlohmann::json;
// Declared only, since the codecs below need no more than the name; the full type is included at
// the end.
class Asset;
class Scene;

// Where a reference path is looked up: inside one template (relative to its root) or a whole scene.
struct ReferenceScope {
    SceneObject* root = nullptr;                       // template: paths are relative to this object
    const std::vector<SceneObject*>* roots = nullptr;  // scene: the first segment names a root
    SceneObject* Resolve(const std::string& path) const;
    // The path of `object` inside this scope, or an empty string when it lies outside.
    std::string PathOf(const SceneObject& object) const;
};

// State of one read: the file and JSON path (for error messages) and references to resolve at the end.
struct ReadContext {
    std::string file;
    std::vector<std::string> path;
    // Each entry sets one reference field and holds that field's address, so whatever owns the
    // field must stay where it is until ResolveAll has run.
    std::vector<std::function<void(const ReferenceScope&)>> fixups;
    int errors = 0;

    void Error(const std::string& message);
    std::string Pointer() const;  // the JSON path, "/objects/2/components/0/speed"
    // Takes the last path segment off again when it goes out of scope, early returns included. A
    // copy of it would take off a second segment.
    struct Scope {
        ReadContext* ctx;
        ~Scope() { ctx->path.pop_back(); }
    };
    // The result has to be kept in a local for as long as the value is being read; a discarded one
    // would pop the segment at once, and errors would name the parent.
    [[nodiscard]] Scope Enter(const std::string& segment) {
        path.push_back(segment);
        return Scope{this};
    }
    [[nodiscard]] Scope Enter(size_t index) { return Enter(std::to_string(index)); }
    void ResolveAll(const ReferenceScope& scope);
};

// References are written as paths within this scope, so it must be the template or scene being
// written.
struct WriteContext {
    ReferenceScope scope;
};

// Instantiate's map from originals to their copies; references to anything outside stay as they are.
struct CopyContext {
    // Both maps must be complete before any field is copied: a reference to an object that is not
    // entered yet would be taken for an outside one and keep pointing at the original.
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
    // The same pairs in hierarchy order: copying walks them so, never in the order of heap addresses.
    std::vector<std::pair<const Component*, Component*>> componentOrder;
    // Null is not a key, so it falls through and comes back as null.
    SceneObject* Map(SceneObject* original) const {
        auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    }
    // Transforms are mapped through their objects, so they need no entries in the component map.
    Transform* Map(Transform* original) const {
        return original ? &Map(&original->gameObject())->transform() : nullptr;
    }
    template <class T> T* Map(T* original) const {
        if (!original) return nullptr;
        // The keys are Component pointers, and the address of a derived type may differ from that
        // of its base, hence the conversion before the lookup. The copy is then cast back down to
        // the type the field holds.
        auto it = components.find(static_cast<Component*>(original));
        return it == components.end() ? original : dynamic_cast<T*>(it->second);
    }
};

// Numeric method arguments convert between int, float and bool.
template <class A> A ArgAs(const std::variant<std::monostate, int, float, bool, std::string>& arg) {
    // A string parameter takes only a string argument; a number or a missing argument gives an
    // empty string.
    if constexpr (std::is_same_v<A, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else {
        // The conversions are plain casts: 2.9f passed to an int parameter arrives as 2, and 0.5f
        // passed to a bool as true. A string or a missing argument falls through to zero or false.
        if (auto* i = std::get_if<int>(&arg)) return static_cast<A>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<A>(*f);
        if (auto* b = std::get_if<bool>(&arg)) return static_cast<A>(*b);
        return A{};
    }
}

// Resolves asset names; implemented by Resources.
Asset* LoadAssetForField(const std::string& name, std::type_index type, ReadContext& ctx);
// Null is allowed as a result: the enum codec then accepts and writes numbers only.
const std::vector<std::pair<std::string, int64_t>>* EnumMembersOf(std::type_index type);
// Records: types registered with ENGINE_RECORD, read and written field by field.
void ReadRecord(const json& j, void* object, std::type_index type, ReadContext& ctx);
void WriteRecord(const void* object, json& j, std::type_index type, WriteContext& ctx);
void CopyRecord(const void* source, void* target, std::type_index type, CopyContext& ctx);

const char* JsonKind(const json& j);

// Codec<T>: how one field type is read, written and copied. Specialise it for new field types.
template <class T, class = void> struct Codec {
    // The type id is all that the record functions learn about the object behind the pointer, so
    // it must be that of the very type passed in.
    static void Read(const json& j, T& v, ReadContext& ctx) { ReadRecord(j, &v, typeid(T), ctx); }
    static void Write(const T& v, json& j, WriteContext& ctx) { WriteRecord(&v, j, typeid(T), ctx); }
    static void Copy(const T& s, T& d, CopyContext& ctx) { CopyRecord(&s, &d, typeid(T), ctx); }
};

// For values that hold no references into the scene. A type with a Ref inside needs its own Copy
// that goes through the CopyContext, or its copies would still point at the original objects.
template <class T> struct PlainCopy {
    static void Copy(const T& s, T& d, CopyContext&) { d = s; }
};

template <> struct Codec<bool> : PlainCopy<bool> {
    static void Read(const json& j, bool& v, ReadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else ctx.Error(std::string("expected true or false, found ") + JsonKind(j));
    }
    static void Write(const bool& v, json& j, WriteContext&) { j = v; }
};

// A JSON number as an integer of type T: false unless it is whole and fits.
template <class T> bool WholeNumberAs(const json& j, T& out) {
    // This test comes first because the library counts unsigned numbers as integers too, and a
    // value above the int64_t range, such as 18446744073709551615, would change on its way through
    // int64_t.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const int64_t i = j.get<int64_t>();
        // These compare by value across signedness. With a plain comparison, -1 would turn into a
        // huge number when T is a wide unsigned type.
        if (std::cmp_less(i, std::numeric_limits<T>::min()) || std::cmp_greater(i, std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(i);
        return true;
    }
    const double d = j.get<double>();
    // The bound is a power of two, which a double holds exactly, while the largest int64_t would
    // round up to 2^63. For int it is 2147483648: that value is refused, -2147483648 is accepted,
    // 3e2 becomes 300 and 2.5 fails as not whole.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (d != std::trunc(d) || d >= limit || d < (std::is_signed_v<T> ? -limit : 0.0)) return false;
    out = static_cast<T>(d);
    return true;
}

template <class T> struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static void Read(const json& j, T& v, ReadContext& ctx) {
        // Both failures leave the field with the value it had, since WholeNumberAs assigns only on
        // success. For a uint8_t, 255 is stored and 256 is reported along with the range from 0 to
        // 255.
        if (!j.is_number()) ctx.Error(std::string("expected a whole number, found ") + JsonKind(j));
        else if (!WholeNumberAs(j, v))
            ctx.Error("expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                      std::to_string(std::numeric_limits<T>::max()));
    }
    static void Write(const T& v, json& j, WriteContext&) { j = v; }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static void Read(const json& j, T& v, ReadContext& ctx) {
        // The float limit holds for double fields as well: 1e39 is refused for either type, and
        // the field keeps its value.
        if (!j.is_number()) ctx.Error(std::string("expected a number, found ") + JsonKind(j));
        else if (!FitsFloat(j.get<double>())) ctx.Error("out of the range of a float");
        else v = static_cast<T>(j.get<double>());
    }
    static void Write(const T& v, json& j, WriteContext&) { j = v; }
};

template <> struct Codec<std::string> : PlainCopy<std::string> {
    static void Read(const json& j, std::string& v, ReadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.Error(std::string("expected a string, found ") + JsonKind(j));
    }
    static void Write(const std::string& v, json& j, WriteContext&) { j = v; }
};

template <class E> struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static void Read(const json& j, E& v, ReadContext& ctx) {
        const auto* members = EnumMembersOf(typeid(E));
        if (j.is_number_integer()) {
            // A number is taken without looking for a member that has it, so values written by
            // number, as Write does for those without a name, can be read back.
            v = static_cast<E>(j.get<int64_t>());
            return;
        }
        // Past this check the member list is known to exist, which the loops below rely on.
        if (!j.is_string() || !members) {
            ctx.Error(std::string("expected a member name, found ") + JsonKind(j));
            return;
        }
        for (auto& [name, value] : *members)
            if (name == j.get<std::string>()) {
                v = static_cast<E>(value);
                return;
            }
        std::string names;
        for (auto& m : *members) names += (names.empty() ? "" : ", ") + m.first;
        ctx.Error("unknown member '" + j.get<std::string>() + "' (one of: " + names + ")");
    }
    static void Write(const E& v, json& j, WriteContext&) {
        // When several members share a value, the first in the list gives the name, so reading an
        // alias and writing it again can change the text but not the value.
        if (const auto* members = EnumMembersOf(typeid(E)))
            for (auto& [name, value] : *members)
                if (value == static_cast<int64_t>(v)) {
                    j = name;
                    return;
                }
        j = static_cast<int64_t>(v);
    }
};

// Fixed-size float vectors: [x, y, z].
bool ReadFloats(const json& j, float* out, int count, ReadContext& ctx);
template <int N, class T> struct VecCodec : PlainCopy<glm::vec<N, T>> {
    using V = glm::vec<N, T>;
    static void Read(const json& j, V& v, ReadContext& ctx) {
        // Room for the largest vector, N = 4. Integer vectors pass through floats too, and the
        // target changes only when ReadFloats reports success.
        float tmp[4];
        if (ReadFloats(j, tmp, N, ctx))
            for (int i = 0; i < N; ++i) v[i] = static_cast<T>(tmp[i]);
    }
    static void Write(const V& v, json& j, WriteContext&) {
        j = json::array();
        for (int i = 0; i < N; ++i) j.push_back(v[i]);
    }
};
template <> struct Codec<glm::vec2> : VecCodec<2, float> {};
template <> struct Codec<glm::vec3> : VecCodec<3, float> {};
template <> struct Codec<glm::vec4> : VecCodec<4, float> {};
template <> struct Codec<glm::ivec2> : VecCodec<2, int> {};
template <> struct Codec<glm::ivec3> : VecCodec<3, int> {};

// Rotations are written as Euler angles in degrees.
template <> struct Codec<glm::quat> : PlainCopy<glm::quat> {
    static void Read(const json& j, glm::quat& v, ReadContext& ctx) {
        float e[3];
        if (ReadFloats(j, e, 3, ctx)) v = EulerToQuat({e[0], e[1], e[2]});
    }
    static void Write(const glm::quat& v, json& j, WriteContext&) {
        // Rounded so that reading and writing again gives the same text.
        const glm::vec3 e = glm::round(QuatToEuler(v) * 1e4f) / 1e4f;
        // Negative zero compares equal to 0 and is replaced, so that a tiny negative angle rounded
        // away is not written as -0.0. The rounding keeps four decimals: 89.99996 becomes 90.
        j = json::array({e.x == 0 ? 0.0f : e.x, e.y == 0 ? 0.0f : e.y, e.z == 0 ? 0.0f : e.z});
    }
};

// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <> struct Codec<Color> : PlainCopy<Color> {
    static void Read(const json& j, Color& v, ReadContext& ctx);
    static void Write(const Color& v, json& j, WriteContext&);
};

// Curves: {"keys": [[time, value, inTangent, outTangent], ...]}; keys of two numbers get smooth tangents.
template <> struct Codec<AnimationCurve> : PlainCopy<AnimationCurve> {
    static void Read(const json& j, AnimationCurve& v, ReadContext& ctx);
    static void Write(const AnimationCurve& v, json& j, WriteContext&);
};

// Gradients: {"colors": [[time, colour], ...], "alphas": [[time, alpha], ...]}.
template <> struct Codec<Gradient> : PlainCopy<Gradient> {
    static void Read(const json& j, Gradient& v, ReadContext& ctx);
    static void Write(const Gradient& v, json& j, WriteContext&);
};

template <class T> struct Codec<std::vector<T>> {
    static void Read(const json& j, std::vector<T>& v, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error(std::string("expected a list, found ") + JsonKind(j));
            return;
        }
        // Old elements go first, so an entry that fails to read holds a default value and not what
        // stood at that index before. A value that is not a list has already returned and left the
        // vector alone.
        v.clear();
        v.resize(j.size());  // sized first: references resolved later point at stable elements
        for (size_t i = 0; i < j.size(); ++i) {
            auto scope = ctx.Enter(i);
            Codec<T>::Read(j[i], v[i], ctx);
        }
    }
    static void Write(const std::vector<T>& v, json& j, WriteContext& ctx) {
        j = json::array();
        for (const T& item : v) {
            json e;
            Codec<T>::Write(item, e, ctx);
            j.push_back(std::move(e));
        }
    }
    // Copied element by element, because assigning the whole vector would skip the mapping of
    // references inside the elements.
    static void Copy(const std::vector<T>& s, std::vector<T>& d, CopyContext& ctx) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) Codec<T>::Copy(s[i], d[i], ctx);
    }
};

// References to scene objects, transforms and components, written as paths ("pivot/front").
template <class T> struct RefTraits {
    // Objects and transforms are taken directly, other types are looked up among the object's
    // components. Null means no object or no such component; the caller tells the two apart by the
    // object.
    static T* FromObject(SceneObject* o) {
        if constexpr (std::is_same_v<T, SceneObject>) return o;
        else if constexpr (std::is_same_v<T, Transform>) return o ? &o->transform() : nullptr;
        else return o ? o->GetComponent<T>() : nullptr;
    }
    static SceneObject* ToObject(T* t) {
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) return t;
        else return &t->gameObject();
    }
};

template <class T> struct Codec<Ref<T>> {
    static void Read(const json& j, Ref<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Error(std::string("expected a path, found ") + JsonKind(j));
            return;
        }
        const std::string path = j.get<std::string>();
        // Saved now, because the context's path will have unwound by the time the fixup runs.
        const std::string where = ctx.Pointer();
        // The field and the context are captured by reference and must outlive the fixup; the path
        // and its place are copied, as they are locals.
        ctx.fixups.push_back([&v, path, where, &ctx](const ReferenceScope& scope) {
            SceneObject* o = scope.Resolve(path);
            T* target = RefTraits<T>::FromObject(o);
            if (!target) {
                // Puts the saved place back as a single segment, without its leading slash, so
                // that the error names the field and not the spot where resolving happens.
                ctx.path.push_back(where.substr(1));
                ctx.Error(o ? "object '" + path + "' has no component of the referenced type"
                            : "no object at path '" + path + "'");
                ctx.path.pop_back();
            }
            // Runs after a failure too, so an unresolved reference ends up null and does not keep
            // an earlier target.
            v.Reset(target);
        });
    }
    static void Write(const Ref<T>& v, json& j, WriteContext& ctx) {
        SceneObject* o = RefTraits<T>::ToObject(v.get());
        // A target outside the scope has an empty path and is written as null, just like an unset
        // reference. A template therefore does not keep references to objects beyond its root.
        std::string path = o ? ctx.scope.PathOf(*o) : std::string();
        j = path.empty() ? json(nullptr) : json(path);
    }
    // References within the copied tree move to the copies; those to anything else are shared with
    // the original.
    static void Copy(const Ref<T>& s, Ref<T>& d, CopyContext& ctx) { d.Reset(ctx.Map(s.get())); }
};

// Assets by name: Material*, Template*, settings assets...
template <class T> struct Codec<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> : PlainCopy<T*> {
    static void Read(const json& j, T*& v, ReadContext& ctx) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            ctx.Error(std::string("expected an asset name, found ") + JsonKind(j));
            return;
        }
        // The cast is unchecked: LoadAssetForField is handed the type wanted and must return an
        // asset of that type or null.
        v = static_cast<T*>(LoadAssetForField(j.get<std::string>(), typeid(T), ctx));
    }
    static void Write(T* const& v, json& j, WriteContext&);
};

}  // namespace engine

#include "platform/content/Asset.h"

// Defined down here because it reads a member of Asset, which is only declared where the codec
// stands.
template <class T>
void engine::Codec<T*, std::enable_if_t<std::is_base_of_v<engine::Asset, T>>>::Write(T* const& v, json& j,
                                                                                     WriteContext&) {
    j = v ? json(v->resourceName()) : json(nullptr);
}
