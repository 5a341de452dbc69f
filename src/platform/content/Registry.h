#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Asset.h"
#include "platform/core/Component.h"

namespace engine {

using json = nlohmann::json;
class SceneObject;
struct ReadContext;
struct WriteContext;
struct CopyContext;

enum class TypeKind { Component, Asset, Record };

// One reflected field: how to read it from JSON, write it back and copy it between live objects.
struct FieldInfo {
    std::string name;
    std::function<void(const json&, void* object, ReadContext&)> read;
    std::function<void(const void* object, json&, WriteContext&)> write;
    std::function<void(const void* source, void* target, CopyContext&)> copy;
};

// The argument of a method bound in content (button clicks, animation events).
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

struct MethodInfo {
    std::string name;
    std::function<void(void* object, const MethodArg&)> call;
};

class TypeInfo {
public:
    std::string name;
    TypeKind kind = TypeKind::Record;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::function<std::unique_ptr<Component>()> makeComponent;  // components
    std::function<std::unique_ptr<Asset>()> makeAsset;          // assets
    // Casts between the registered type and the base pointers the engine holds.
    std::function<void*(Object*)> fromObject;
    std::function<bool(const Object*)> isInstance;

    const FieldInfo* FindField(const std::string& fieldName) const;
    const MethodInfo* FindMethod(const std::string& methodName) const;
    // Field by field: read (only the keys present), write, copy.
    void ReadFields(const json& j, void* object, ReadContext& ctx, bool skipTypeKey = true) const;
    void WriteFields(const void* object, json& j, WriteContext& ctx) const;
    void CopyFields(const void* source, void* target, CopyContext& ctx) const;
};

template <class T> class TypeBuilder;

// Every reflected type by name and by C++ type. Registration runs from static initialisers and is
// completed on first use, so the order of initialisation across files does not matter.
class Registry {
public:
    template <class T> static bool Add(const char* name, TypeKind kind, void (*build)(TypeBuilder<T>&));
    static const TypeInfo* Find(const std::string& name);
    static const TypeInfo* Find(std::type_index type);
    template <class T> static const TypeInfo* Of() { return Find(std::type_index(typeid(T))); }
    // The registered type of a live component or asset (its most derived registered type).
    static const TypeInfo* OfObject(const Object& object);
    static std::vector<const TypeInfo*> All();

    // Enumerations: member names and values.
    static void AddEnum(std::type_index type, std::vector<std::pair<std::string, int64_t>> members);
    static const std::vector<std::pair<std::string, int64_t>>* EnumMembers(std::type_index type);

private:
    struct Pending {
        TypeInfo info;
        std::function<void(TypeInfo&)> build;
        bool built = false;
        bool building = false;
    };
    static void AddPending(Pending pending);
    static TypeInfo* Complete(Pending& pending);
    static std::unordered_map<std::type_index, Pending>& ByType();
    static std::unordered_map<std::string, std::type_index>& ByName();
};

}  // namespace engine

#include "platform/content/Codec.h"

namespace engine {

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Members of a base class count as members of T.
    template <class M, class B> TypeBuilder& Field(const char* name, M B::*baseMember) {
        static_assert(std::is_base_of_v<B, T>);
        M T::*member = baseMember;
        FieldInfo f;
        f.name = name;
        f.read = [member, name = std::string(name)](const json& j, void* o, ReadContext& ctx) {
            auto scope = ctx.Enter(name);
            Codec<M>::Read(j, static_cast<T*>(o)->*member, ctx);
        };
        f.write = [member](const void* o, json& j, WriteContext& ctx) {
            Codec<M>::Write(static_cast<const T*>(o)->*member, j, ctx);
        };
        f.copy = [member](const void* s, void* d, CopyContext& ctx) {
            Codec<M>::Copy(static_cast<const T*>(s)->*member, static_cast<T*>(d)->*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // Takes over the fields and methods of a registered base type.
    template <class B> TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo* base = Registry::Of<B>();
        if (!base) return *this;
        for (const FieldInfo& bf : base->fields) {
            FieldInfo f = bf;  // base functions take B*; adjust the pointer
            f.read = [r = bf.read](const json& j, void* o, ReadContext& ctx) {
                r(j, static_cast<B*>(static_cast<T*>(o)), ctx);
            };
            f.write = [w = bf.write](const void* o, json& j, WriteContext& ctx) {
                w(static_cast<const B*>(static_cast<const T*>(o)), j, ctx);
            };
            f.copy = [c = bf.copy](const void* s, void* d, CopyContext& ctx) {
                c(static_cast<const B*>(static_cast<const T*>(s)), static_cast<B*>(static_cast<T*>(d)), ctx);
            };
            info_.fields.push_back(std::move(f));
        }
        for (const MethodInfo& bm : base->methods) {
            MethodInfo m = bm;
            m.call = [c = bm.call](void* o, const MethodArg& a) { c(static_cast<B*>(static_cast<T*>(o)), a); };
            info_.methods.push_back(std::move(m));
        }
        return *this;
    }

    // A method callable from content by name: no argument, or one int, float, bool or string.
    TypeBuilder& Method(const char* name, void (T::*method)()) {
        info_.methods.push_back({name, [method](void* o, const MethodArg&) { (static_cast<T*>(o)->*method)(); }});
        return *this;
    }
    template <class A> TypeBuilder& Method(const char* name, void (T::*method)(A)) {
        using Arg = std::decay_t<A>;
        info_.methods.push_back(
            {name, [method](void* o, const MethodArg& a) { (static_cast<T*>(o)->*method)(ArgAs<Arg>(a)); }});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T> bool Registry::Add(const char* name, TypeKind kind, void (*build)(TypeBuilder<T>&)) {
    Pending p;
    p.info.name = name;
    p.info.kind = kind;
    p.info.type = std::type_index(typeid(T));
    if constexpr (std::is_base_of_v<Component, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            p.info.makeComponent = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (std::is_base_of_v<Asset, T>) {
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            p.info.makeAsset = [] { return std::unique_ptr<Asset>(new T()); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        p.info.fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        p.info.isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
    }
    p.build = [build](TypeInfo& info) {
        TypeBuilder<T> builder(info);
        build(builder);
    };
    AddPending(std::move(p));
    return true;
}

template <class E> bool RegisterEnum(std::vector<std::pair<std::string, E>> members) {
    std::vector<std::pair<std::string, int64_t>> raw;
    for (auto& [n, v] : members) raw.emplace_back(n, static_cast<int64_t>(v));
    Registry::AddEnum(std::type_index(typeid(E)), std::move(raw));
    return true;
}

}  // namespace engine

#define ENGINE_CAT_(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)
#define ENGINE_REGISTER_(Type, Name, Kind, N)                                           \
    static void ENGINE_CAT(engine_register_fn_, N)(::engine::TypeBuilder<Type>&);       \
    [[maybe_unused]] static const bool ENGINE_CAT(engine_registered_, N) =              \
        ::engine::Registry::Add<Type>(Name, Kind, &ENGINE_CAT(engine_register_fn_, N)); \
    static void ENGINE_CAT(engine_register_fn_, N)([[maybe_unused]] ::engine::TypeBuilder<Type> & t)

// ENGINE_COMPONENT(Gate, "Gate") { t.Field("value", &Gate::value).Method("Open", &Gate::Open); }
#define ENGINE_COMPONENT(Type, Name) ENGINE_REGISTER_(Type, Name, ::engine::TypeKind::Component, __COUNTER__)
#define ENGINE_ASSET(Type, Name) ENGINE_REGISTER_(Type, Name, ::engine::TypeKind::Asset, __COUNTER__)
#define ENGINE_RECORD(Type, Name) ENGINE_REGISTER_(Type, Name, ::engine::TypeKind::Record, __COUNTER__)
// ENGINE_ENUM(Gate::Spec, {{"Damage", Gate::Spec::Damage}, {"FireRate", Gate::Spec::FireRate}});
#define ENGINE_ENUM(Type, ...) \
    [[maybe_unused]] static const bool ENGINE_CAT(engine_enum_, __COUNTER__) = ::engine::RegisterEnum<Type>(__VA_ARGS__)
