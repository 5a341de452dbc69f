#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "economy/Value.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

// Holds the game's currencies, changes them, and copies them into the player's record when a run ends.
class ValueManager : public engine::Component {
public:
    static inline engine::Ref<ValueManager> Instance;

    std::vector<Value> ValueList;
    float MoveDuration = 1;
    engine::Event<> OnUpdated;

    void OnCreate() override;
    void OnDestroy() override;

    // `source` names the cause in the events stream ("gate", "case", "upgrade", ...); a string literal.
    void UpdateValue(Value::Type valueType, float value, const char* source = "other");
    void UpdateValue(Value& value, float amount, const char* source = "other");
    void UpdateValue(Value::Type valueType, float value, const glm::vec3& position, bool convertToScreen = true,
                     int visualCount = 0, const char* source = "other");
    Value* GetValue(Value::Type valueType);
    Value::Data* GetData(Value::Type valueType);
    float GetCurrent(Value::Type valueType);
    void SaveValues();
    // On onPlay: `earned` and `spend` count from the start of the run.
    void BeginRun();
    // Copies of the saved values into the record (a purchase in the menu); the run's end shares them again.
    void RecordValues();
};
