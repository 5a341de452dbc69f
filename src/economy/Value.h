#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// A game value such as money. The player's record keeps `Value::Data` objects, so the type and the data record
// live here; the live entry (data, save flag, coin target, icon) grows around them.
class Value {
public:
    enum class Type : int32_t { Money = 0 };

    struct Data {
        Type type = Type::Money;
        float current = 0;
        float earned = 0;
        float spend = 0;
        float multiplier = 1;
    };

    // Member names of Type, for texts and content.
    static constexpr std::array<std::pair<std::string_view, Type>, 1> TypeNames() {
        return {{{"Money", Type::Money}}};
    }
};
