#pragma once
#include <string>

#include "economy/Value.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
class Dropdown;
}  // namespace engine

// Shows one amount of a game value, in full or in short form (1.2k, 0.1m).
class ValueText : public engine::Component {
public:
    enum class Type { Current = 0, Earned = 1, Spend = 2 };

    Type type = Type::Current;
    Value::Type valueType = Value::Type::Money;
    bool simplifyText = true;
    engine::Ref<engine::Text> textElement;

    void OnStart() override;
    void OnDestroy() override;
    void UpdateText();
    float GetValue() const;
    static std::string HandleText(float value);

private:
    uint64_t subscription_ = 0;
};

// The developer panel's list of game values.
class ValuesDropdown : public engine::Component {
public:
    engine::Ref<engine::Dropdown> dropdown;
    void OnStart() override;
};
