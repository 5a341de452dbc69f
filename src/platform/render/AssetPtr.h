#pragma once
#include <memory>
#include <type_traits>

#include "platform/content/Asset.h"
#include "platform/content/Codec.h"

namespace engine {

// Assets held by shared pointer: either borrowed from Resources (named in content, owned there) or made in
// code and owned by whoever holds them (generated meshes, material instances). Copies share the asset.
template <class T> std::shared_ptr<T> Borrow(T* asset) { return std::shared_ptr<T>(std::shared_ptr<void>(), asset); }

template <class T> struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const json& j, std::shared_ptr<T>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) {
            ctx.Error(std::string("expected an asset name, found ") + JsonKind(j));
            return;
        }
        v = Borrow(static_cast<T*>(LoadAssetForField(j.get<std::string>(), typeid(T), ctx)));
        if (!v.get()) v.reset();
    }
    static void Write(const std::shared_ptr<T>& v, json& j, WriteContext&) {
        j = v && !v->resourceName().empty() ? json(v->resourceName()) : json(nullptr);
    }
    static void Copy(const std::shared_ptr<T>& s, std::shared_ptr<T>& d, CopyContext&) { d = s; }
};

}  // namespace engine
