/*
 * Converts a record to ordered JSON and reads it back strictly. On import, SaveDataFromJson parses
 * the text, RecordFromJson takes the fields one by one through Fields, and the result is encoded
 * once to check its size. A problem at any of these steps is thrown as a Refusal and caught in
 * SaveDataFromJson, so the helpers return plain values and need no error paths. Export checks no
 * bounds, so a record outside them can be written as JSON that the import then refuses.
 */
#include "framework/SaveDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "framework/SaveDataCodec.h"
#include "platform/content/JsonParse.h"

namespace BaseAssets {
namespace {

using Json = nlohmann::ordered_json;

// Carries the text that ends up in `problem`. It does not derive from std::exception, so a handler
// for that type would not catch it.
struct Refusal {
    std::string message;
};

[[noreturn]] void Refuse(const std::string& field, const std::string& what) { throw Refusal{field + ": " + what}; }

std::string TypeText(Value::Type type) {
    for (auto [name, t] : Value::TypeNames())
        if (t == type) return std::string(name);
    return std::to_string(static_cast<int32_t>(type));
}

// The inverse of TypeText: a known name first, otherwise the whole text as a decimal int32_t. A
// number without a name is accepted, so that an exported "42" can be read back, while "42x" gives
// nullopt because parsing stops before the end.
std::optional<Value::Type> TypeFromText(const std::string& text) {
    for (auto [name, t] : Value::TypeNames())
        if (name == text) return t;
    int32_t number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return static_cast<Value::Type>(number);
}

// Whole numbers as integers, others in the shortest text that reads back as the same float.
Json FloatJson(float f) {
    // JSON has no literals for these values; FloatValue turns the same three strings back into
    // floats.
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // The integer route would lose the sign of -0, so it goes through the text below.
    const bool negativeZero = f == 0 && std::signbit(f);
    // The size limit keeps the cast within int64_t, where an out-of-range float would be undefined
    // behaviour. 250.0f becomes 250.
    if (f == std::trunc(f) && std::fabs(f) < 9.0e15f && !negativeZero) return static_cast<int64_t>(f);
    char text[32];
    // Widening 0.1f directly would print as 0.10000000149011612. Its shortest text is "0.1", and
    // the double read from that prints as 0.1 and still narrows to the same float.
    auto [end, ec] = std::to_chars(text, text + sizeof text, f);
    double d = 0;
    std::from_chars(text, end, d);
    // If narrowing the double does not give f back, the exact widened value is used instead.
    return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

Json DataJson(const std::shared_ptr<Value::Data>& data) {
    if (!data) return nullptr;
    return Json{{"type", TypeText(data->type)},
                {"current", FloatJson(data->current)},
                {"earned", FloatJson(data->earned)},
                {"spend", FloatJson(data->spend)},
                {"multiplier", FloatJson(data->multiplier)}};
}

void RequireObject(const Json& v, const std::string& path) {
    if (!v.is_object()) Refuse(path, "expected an object");
}

int32_t IntValue(const Json& v, const std::string& path) {
    // The library reports unsigned numbers as integers too, so they are tested first and as
    // uint64_t: 18446744073709551615 read as int64_t would turn into -1 and pass. A number written
    // as 3.0 is stored as floating point and is refused.
    const bool fits = (v.is_number_unsigned() && v.get<uint64_t>() <= uint64_t{INT32_MAX}) ||
                      (v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() >= INT32_MIN &&
                       v.get<int64_t>() <= INT32_MAX);
    if (!fits) Refuse(path, "expected a whole number from -2147483648 to 2147483647");
    return static_cast<int32_t>(v.get<int64_t>());
}

float FloatValue(const Json& v, const std::string& path) {
    // Any other string, even "5", falls through to the number check and is refused.
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    if (!v.is_number()) Refuse(path, "expected a number");
    const double d = v.get<double>();
    // The range is checked on the double, before the cast, because converting a value beyond the
    // float range is undefined behaviour.
    if (!engine::FitsFloat(d)) Refuse(path, "out of the range of a 32-bit float");
    return static_cast<float>(d);
}

// The fields of one record object: each is taken once, and Done() refuses any left over.
class Fields {
public:
    // An empty path marks the top-level object: its fields are reported as "level", while nested
    // ones read like "gameValues.Money.current".
    Fields(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
        RequireObject(object_, path_.empty() ? "the file" : path_);
    }

    // Looks the key up by name, so the order of fields in the text does not matter; the order of
    // the calls decides which problem is reported first.
    const Json& Take(const std::string& key) {
        auto it = object_.find(key);
        if (it == object_.end()) Refuse(Path(key), "missing");
        taken_.insert(key);
        return *it;
    }
    // Call this after the last Take, since a field not yet taken would be reported as unknown.
    void Done() const {
        for (const auto& [key, value] : object_.items())
            if (!taken_.count(key)) Refuse(Path(key), "not a field of the record");
    }
    std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    int32_t Int(const std::string& key) { return IntValue(Take(key), Path(key)); }
    float Float(const std::string& key) { return FloatValue(Take(key), Path(key)); }
    bool Bool(const std::string& key) {
        const Json& v = Take(key);
        if (!v.is_boolean()) Refuse(Path(key), "expected true or false");
        return v.get<bool>();
    }

private:
    // A reference, not a copy: the JSON object must outlive this reader and the references Take
    // returns.
    const Json& object_;
    std::string path_;
    std::set<std::string> taken_;
};

void RequireMap(const Json& map, const std::string& path) {
    RequireObject(map, path);
    if (map.size() > SaveDataLimits::kMaxEntries)
        Refuse(path, "more than " + std::to_string(SaveDataLimits::kMaxEntries) + " entries");
}

// The map is built by adding entries one at a time, so its counters start afresh: four upgrades
// give Version 4 and BucketCount 7, whatever the exported record held.
RecordDictionary<std::string, int32_t> UpgradesFromJson(const Json& map) {
    RequireMap(map, "upgradeData");
    RecordDictionary<std::string, int32_t> upgrades;
    for (const auto& [name, level] : map.items()) {
        // The length is in bytes, and the name is cut to 40 of them to keep the message short.
        if (name.size() > SaveDataLimits::kMaxStringBytes) Refuse("upgradeData." + name.substr(0, 40), "name too long");
        const int32_t value = IntValue(level, "upgradeData." + name);
        if (!UpgradeLevelInBounds(value))
            Refuse("upgradeData." + name, "expected a level from 0 to " + std::to_string(kMaxUpgradeLevel));
        upgrades.Set(name, value);
    }
    return upgrades;
}

// The type need not be the entry's key: the file allows it, and an exported record must import.
std::shared_ptr<Value::Data> DataFromJson(const Json& value, const std::string& path) {
    if (value.is_null()) return nullptr;
    Fields fields(value, path);
    auto data = std::make_shared<Value::Data>();
    const Json& type = fields.Take("type");
    // The type has to be a string even when it is numeric: "42" is read, a bare 42 is refused.
    const auto parsed = type.is_string() ? TypeFromText(type.get<std::string>()) : std::nullopt;
    if (!parsed) Refuse(fields.Path("type"), "expected a value type name such as \"Money\"");
    data->type = *parsed;
    data->current = fields.Float("current");
    // This also stops the strings "NaN" and "Infinity", which FloatValue accepts. The three fields
    // below have no such bound and may hold them.
    if (!AmountInBounds(data->current))
        Refuse(fields.Path("current"), "expected an amount that is finite and not negative");
    data->earned = fields.Float("earned");
    data->spend = fields.Float("spend");
    data->multiplier = fields.Float("multiplier");
    fields.Done();
    return data;
}

RecordDictionary<Value::Type, std::shared_ptr<Value::Data>> GameValuesFromJson(const Json& map) {
    RequireMap(map, "gameValues");
    RecordDictionary<Value::Type, std::shared_ptr<Value::Data>> values;
    for (const auto& [name, value] : map.items()) {
        const std::string path = "gameValues." + name;
        const auto type = TypeFromText(name);
        if (!type) Refuse(path, "not a value type");
        // The parser's duplicate check compares key texts, so it cannot see that a type's name and
        // its number mean the same type.
        if (values.Contains(*type)) Refuse(path, "the same value type is given twice");
        values.Set(*type, DataFromJson(value, path));
    }
    return values;
}

SaveData RecordFromJson(const Json& json) {
    Fields fields(json, "");
    SaveData r;
    r.level = fields.Int("level");
    if (!LevelsPassedInBounds(r.level))
        Refuse("level", "expected a level from " + std::to_string(-kMaxLevelsPassed) + " to " +
                            std::to_string(kMaxLevelsPassed));
    r.sounds = fields.Bool("sounds");
    r.haptics = fields.Bool("haptics");
    r.upgradeData = UpgradesFromJson(fields.Take("upgradeData"));
    r.gameValues = GameValuesFromJson(fields.Take("gameValues"));
    r.highScore = fields.Float("highScore");
    r.ammoPlacingLearned = fields.Bool("ammoPlacingLearned");
    r.boughtGloveIndex = fields.Int("boughtGloveIndex");
    r.earnedDamageRvAmount = fields.Int("earnedDamageRvAmount");
    r.bulletCapacityLevel = fields.Int("bulletCapacityLevel");
    r.gateLevel = fields.Int("gateLevel");
    r.evoTargetLevel = fields.Int("evoTargetLevel");
    r.weaponLevel = fields.Int("weaponLevel");
    fields.Done();
    return r;
}

// Parses, refusing a key given twice in one object (the parser itself would keep the last one silently), any
// nesting deeper than the record's own and objects larger than its maps.
Json Parse(std::string_view text) {
    engine::JsonParseOptions options;
    options.maxDepth = 8;
    options.maxMembers = SaveDataLimits::kMaxEntries;  // before an ordered object's quadratic cost builds up
    options.refuseDuplicateKeys = true;
    engine::JsonParseError error;
    auto parsed = engine::ParseJson<Json>(text, options, error);
    // An empty path means the parser tied the error to no field, so its text stands alone.
    if (!parsed) throw Refusal{error.path.empty() ? error.what : error.Path('.') + ": " + error.what};
    return std::move(*parsed);
}

}  // namespace

nlohmann::ordered_json SaveDataToJson(const SaveData& r) {
    // Created explicitly as an object so that an empty map is written as {}; a default Json is
    // null, which RequireObject would refuse on import.
    Json upgrades = Json::object();
    for (const auto& [name, level] : r.upgradeData) upgrades[name] = level;
    Json values = Json::object();
    for (const auto& [type, data] : r.gameValues) values[TypeText(type)] = DataJson(data);
    return Json{{"level", r.level},
                {"sounds", r.sounds},
                {"haptics", r.haptics},
                {"upgradeData", std::move(upgrades)},
                {"gameValues", std::move(values)},
                {"highScore", FloatJson(r.highScore)},
                {"ammoPlacingLearned", r.ammoPlacingLearned},
                {"boughtGloveIndex", r.boughtGloveIndex},
                {"earnedDamageRvAmount", r.earnedDamageRvAmount},
                {"bulletCapacityLevel", r.bulletCapacityLevel},
                {"gateLevel", r.gateLevel},
                {"evoTargetLevel", r.evoTargetLevel},
                {"weaponLevel", r.weaponLevel}};
}

std::optional<SaveData> SaveDataFromJson(std::string_view text, std::string& problem) {
    try {
        // The parsed JSON is a temporary that lives to the end of this statement, long enough for
        // the references held by Fields; the record keeps none of them.
        SaveData record = RecordFromJson(Parse(text));
        // The limits per entry are not enough: 10000 names of 65536 bytes each would pass them and
        // still far exceed the 4 MiB file limit.
        if (EncodeSaveData(record).size() > SaveDataLimits::kMaxFileBytes)
            Refuse("upgradeData", "too large for the record file");
        return record;
    } catch (const Refusal& r) {
        // `problem` is written only here, so a successful import leaves it unchanged.
        problem = r.message;
    }
    return std::nullopt;
}

}  // namespace BaseAssets
