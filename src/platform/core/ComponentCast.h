#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/core/Component.h"

namespace engine {

namespace detail {

// For the target type T: where it sits inside each concrete component type, found by one dynamic_cast
// the first time that concrete type is met. Later look-ups cost an index and a compare. The table is a fixed
// array, zero until filled, so the first cast of a type allocates nothing in the middle of play; concrete
// types past its room are cast directly.
template <class T, int kTypes> class CastTable {
public:
    T* Cast(Component* c) {
        const int type = c->typeIndex();
        if (type >= kTypes) return dynamic_cast<T*>(c);
        Entry& entry = entries_[type];
        if (!entry.known) entry = Entry::Of(c, dynamic_cast<T*>(c));
        if (entry.notA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + entry.offset);
    }

private:
    struct Entry {
        std::int32_t offset = 0;
        bool known = false, notA = false;
        static Entry Of(Component* c, void* target) {
            if (!target) return {0, true, true};
            return {static_cast<std::int32_t>(static_cast<char*>(target) - reinterpret_cast<char*>(c)), true, false};
        }
    };
    Entry entries_[kTypes];
};

// Room for every concrete component type the game and the engine define, with some to spare.
inline constexpr int kCastTableTypes = 512;

}  // namespace detail

// dynamic_cast<T*>(c) for components and the interfaces they implement, without its cost on every call.
template <class T> T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        static detail::CastTable<T, detail::kCastTableTypes> table;
        return c ? table.Cast(c) : nullptr;
    }
}

}  // namespace engine
