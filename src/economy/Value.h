#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {
class Sprite;
}

// A game value such as money: its amounts (kept in the player's record), whether it is saved, where its
// flying coins land and the picture they show.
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
    static constexpr std::array<std::pair<std::string_view, Type>, 1> TypeNames() { return {{{"Money", Type::Money}}}; }

    // Shared with the player's record once a run has ended, so later changes reach the next save.
    std::shared_ptr<Data> data = std::make_shared<Data>();
    bool save = true;
    engine::Ref<engine::SceneObject> target;
    engine::Sprite* icon = nullptr;

    // A change as it will be applied: times the multiplier.
    float Scaled(float value) const { return value * data->multiplier; }
    // Applies one change, multiplied; positive changes count as earned, others as spent.
    void Add(float value);
    // Starts from a saved record (none: from zero).
    void Init(const Data* valueData);
};
