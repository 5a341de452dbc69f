/*
 * Keeps the game's currencies and applies their changes. OnCreate loads the amounts from the
 * player's record, UpdateValue applies a change, emits an event and notifies listeners such as
 * ValueText, and the end of a run writes the values back. A change that has a position on screen
 * is carried by flying icons and credited only when the last one launched lands. The record may
 * share a value's data object, so it matters whether code copies the data or the pointer.
 */
#include "economy/ValueManager.h"

#include "platform/core/EventStream.h"

#include "economy/UIMoveManager.h"
#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

// A value's data is its own object, also when the entry is copied in content.
template <> struct engine::Codec<std::shared_ptr<Value::Data>> {
    static void Read(const json& j, std::shared_ptr<Value::Data>& v, ReadContext& ctx) {
        v = std::make_shared<Value::Data>();
        Codec<Value::Data>::Read(j, *v, ctx);
    }
    static void Write(const std::shared_ptr<Value::Data>& v, json& j, WriteContext& ctx) {
        if (v) Codec<Value::Data>::Write(*v, j, ctx);
    }
    // Copying the pointer would make two entries change the same amounts. An empty source yields
    // default data.
    static void Copy(const std::shared_ptr<Value::Data>& s, std::shared_ptr<Value::Data>& d, CopyContext&) {
        d = std::make_shared<Value::Data>(s ? *s : Value::Data());
    }
};

ENGINE_ENUM(Value::Type, {{"Money", Value::Type::Money}});
// The run totals earned and spend have no field here; Init and BeginRun set them to zero.
ENGINE_RECORD(Value::Data, "Value.Data") {
    t.Field("type", &Value::Data::type)
        .Field("current", &Value::Data::current)
        .Field("multiplier", &Value::Data::multiplier);
}
ENGINE_RECORD(Value, "Value") {
    t.Field("data", &Value::data)
        .Field("save", &Value::save)
        .Field("target", &Value::target)
        .Field("icon", &Value::icon);
}
ENGINE_COMPONENT(ValueManager, "ValueManager") {
    t.Field("ValueList", &ValueManager::ValueList).Field("MoveDuration", &ValueManager::MoveDuration);
}

// The sign is tested after scaling, and spend adds up as a negative number: with 100 held and
// multiplier 2, a change of -30 leaves 40 and a spend of -60.
void Value::Add(float value) {
    const float v = Scaled(value);
    data->current += v;
    if (v > 0) data->earned += v;
    else data->spend += v;
}

// Only the amount is taken from the record; the multiplier stays as it was.
void Value::Init(const Data* valueData) {
    data->current = valueData ? valueData->current : 0;
    data->earned = 0;
    data->spend = 0;
}

void ValueManager::OnCreate() {
    Instance = this;
    // Drops earlier listeners, so they must subscribe after this point, as ValueText does in
    // OnStart.
    OnUpdated.Clear();
    BaseAssets::BA::onPlay.Add(this, &ValueManager::BeginRun);
    BaseAssets::BA::onEnd.Add(this, &ValueManager::SaveValues);
    for (Value& v : ValueList) {
        const auto* saved = BaseAssets::BA::SaveData.gameValues.Find(v.data->type);
        // Copies the amount, so the record and the manager stay separate objects until SaveValues.
        v.Init(saved && *saved ? saved->get() : nullptr);
    }
}

void ValueManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

Value* ValueManager::GetValue(Value::Type valueType) {
    for (Value& v : ValueList)
        if (v.data->type == valueType) return &v;
    return nullptr;
}

Value::Data* ValueManager::GetData(Value::Type valueType) {
    Value* v = GetValue(valueType);
    return v ? v->data.get() : nullptr;
}

float ValueManager::GetCurrent(Value::Type valueType) {
    Value::Data* d = GetData(valueType);
    // -1 marks a value that is not in the list, as opposed to one that stands at 0.
    return d ? d->current : -1;
}

void ValueManager::UpdateValue(Value::Type valueType, float value, const char* source) {
    if (Value* v = GetValue(valueType)) UpdateValue(*v, value, source);
}

void ValueManager::UpdateValue(Value& value, float amount, const char* source) {
    // The event reports the change after the multiplier: 5 at multiplier 2 on a total of 100 gives
    // amount 10, total 110.
    const float before = value.data->current;
    value.Add(amount);
    engine::EventStream::Emit(
        "money", {{"amount", value.data->current - before}, {"total", value.data->current}, {"source", source}});
    OnUpdated.Invoke();
}

void ValueManager::UpdateValue(Value::Type valueType, float value, const glm::vec3& position, bool convertToScreen,
                               int visualCount, const char* source) {
    Value* v = GetValue(valueType);
    if (!v) return;
    glm::vec3 from = position;
    if (convertToScreen)
        if (engine::Camera* camera = engine::Camera::main()) from = camera->WorldToScreenPoint(position);
    UIMoveManager* mover = UIMoveManager::Instance.get();
    engine::SceneObject* target = v->target.get();
    if (!mover || !target) {  // no interface to fly through: credit at once
        UpdateValue(*v, value, source);
        return;
    }
    const glm::vec3 end = target->transform().position();
    // These icons are for show and carry no callback. A visualCount of 5 launches 4 here and the
    // paying one below; 0 or 1 launches just the paying one.
    for (int i = 1; i < visualCount; ++i) mover->StartMove(from, end, MoveDuration, 0, v->icon, {});
    // The landing credits the game's manager: what it holds fits in the callback without a heap block.
    const Value::Type type = valueType;
    // The amount travels unscaled, since Add applies the multiplier on landing. The value is
    // looked up again then instead of keeping a pointer across the flight. source is a bare
    // pointer and must outlive it, hence the string literal.
    mover->StartMove(from, end, MoveDuration, 0, v->icon, [type, value, source] {
        if (ValueManager* m = Instance.get())
            if (Value* landed = m->GetValue(type)) m->UpdateValue(*landed, value, source);
    });
    OnUpdated.Invoke();
}

// What the menu earned or spent (the developer panel, purchases) is not part of the run the end panel shows.
void ValueManager::BeginRun() {
    for (Value& v : ValueList) {
        v.data->earned = 0;
        v.data->spend = 0;
    }
}

// The record gets a separate copy, so changes made after this call do not reach it until the next
// record or save.
void ValueManager::RecordValues() {
    for (Value& v : ValueList)
        if (v.save) BaseAssets::BA::SaveData.gameValues.Set(v.data->type, std::make_shared<Value::Data>(*v.data));
}

// Hands over the pointer itself: from here on the record sees later changes, including the reset
// in BeginRun.
void ValueManager::SaveValues() {
    for (Value& v : ValueList)
        if (v.save) BaseAssets::BA::SaveData.gameValues.Set(v.data->type, v.data);
}
