#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

namespace detail {

// Per target type: where the target sits inside each concrete component type, found by one dynamic_cast
// the first time that concrete type is met. Later look-ups cost an index and a compare.
class CastTable {
public:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNotA = PTRDIFF_MAX;

    template <class T> T* Cast(Component* c) {
        const int type = c->typeIndex();
        if (type >= static_cast<int>(offsets_.size())) offsets_.resize(type + 1, kUnknown);
        std::ptrdiff_t& offset = offsets_[type];
        if (offset == kUnknown) offset = OffsetOf(c, dynamic_cast<T*>(c));
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }

private:
    static std::ptrdiff_t OffsetOf(Component* c, void* target) {
        return target ? static_cast<char*>(target) - reinterpret_cast<char*>(c) : kNotA;
    }
    std::vector<std::ptrdiff_t> offsets_;
};

}  // namespace detail

// dynamic_cast<T*>(c) for components and the interfaces they implement, without its cost on every call.
template <class T> T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        static detail::CastTable table;
        return c ? table.Cast<T>(c) : nullptr;
    }
}

}  // namespace engine
