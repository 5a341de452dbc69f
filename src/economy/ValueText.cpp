/*
 * Shows currency amounts in the interface. ValueText subscribes to the manager's OnUpdated and
 * rewrites its text at each notice, reading the chosen amount afresh instead of receiving it.
 * ValuesDropdown fills its list once, at start. Both need the ValueManager to exist by the time
 * OnStart runs.
 */
#include "economy/ValueText.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "economy/ValueManager.h"
#include "platform/content/Registry.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"

ENGINE_ENUM(ValueText::Type, {{"Current", ValueText::Type::Current},
                              {"Earned", ValueText::Type::Earned},
                              {"Spend", ValueText::Type::Spend}});
ENGINE_COMPONENT(ValueText, "ValueText") {
    t.Field("amountType", &ValueText::type)  // "type" names the component in content
        .Field("valueType", &ValueText::valueType)
        .Field("simplifyText", &ValueText::simplifyText);
}
ENGINE_COMPONENT(ValuesDropdown, "ValuesDropdown") {}

void ValueText::OnStart() {
    textElement = GetComponent<engine::Text>();
    if (ValueManager* values = ValueManager::Instance.get()) values->OnUpdated.Add(this, &ValueText::UpdateText);
    // Shows the present amount at once; the event only comes with the next change.
    UpdateText();
}

void ValueText::OnDestroy() {
    if (ValueManager* values = ValueManager::Instance.get()) values->OnUpdated.Remove(this, &ValueText::UpdateText);
}

float ValueText::GetValue() const {
    ValueManager* values = ValueManager::Instance.get();
    const Value::Data* data = values ? values->GetData(valueType) : nullptr;
    // No manager or no such value reads as 0, unlike GetCurrent, which gives -1.
    if (!data) return 0;
    switch (type) {
        case Type::Earned: return data->earned;
        case Type::Spend: return data->spend;
        default: return data->current;
    }
}

void ValueText::UpdateText() {
    engine::Text* text = textElement.get();
    if (!text) return;
    const float x = GetValue();
    if (simplifyText) {
        text->SetText(HandleText(x));
        return;
    }
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);  // shortest text, always with a dot
    // If the conversion fails, the text is left empty.
    text->SetText(std::string(buffer, ec == std::errc() ? end : buffer));
}

// Large amounts are counted in 64 bits so that they never wrap to a negative text.
std::string ValueText::HandleText(float value) {
    // NaN is caught here because it fails every comparison and has no valid integer conversion.
    if (std::isnan(value) || value < 1000) return Utils::LimitedFloatWithDot(value, 1, true);
    const double whole = std::ceil(static_cast<double>(value));
    // Casting a number beyond the 64-bit range is undefined, so huge amounts and infinity stop at
    // the largest integer.
    const int64_t i = whole >= 9.2e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(whole);
    // Tenths are cut, not rounded: 1999 gives 1.9k.
    if (i < 100000) return std::to_string(i / 1000) + "." + std::to_string((i % 1000) / 100) + "k";
    // The short form in millions starts at 100000, so 250000 reads 0.2m.
    return std::to_string(i / 1000000) + "." + std::to_string((i % 1000000) / 100000) + "m";
}

void ValuesDropdown::OnStart() {
    dropdown = GetComponent<engine::Dropdown>();
    engine::Dropdown* list = dropdown.get();
    ValueManager* values = ValueManager::Instance.get();
    if (!list || !values) return;
    list->ClearOptions();
    for (size_t k = 0; k < values->ValueList.size(); ++k) {
        // Looks up by type number, not list position, so option k stands for the type numbered k.
        // A type without an entry still gets a blank option, which keeps the numbering intact.
        const Value* v = values->GetValue(static_cast<Value::Type>(k));
        engine::OptionData option;
        for (auto& [name, type] : Value::TypeNames())
            if (v && type == v->data->type) option.text = std::string(name);
        option.image = v ? v->icon : nullptr;
        list->options.push_back(option);
    }
    // The options were pushed straight into the list, so the shown entry has to be refreshed by
    // hand.
    list->RefreshShownValue();
}
