#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/SaveData.h"

namespace BaseAssets {

// The record as readable JSON: every field in file order, upgrade levels by name, game values by type name
// ("Money"; a type without a name by its number). Floats that are not finite are the strings "NaN",
// "Infinity" and "-Infinity".
nlohmann::ordered_json SaveDataToJson(const SaveData& record);

// The record from JSON text of that shape. Every field must be present, of its type and in its range, and no
// other field may be; otherwise nullopt and `problem` names the field ("upgradeData.Damage: ...").
std::optional<SaveData> SaveDataFromJson(std::string_view text, std::string& problem);

}  // namespace BaseAssets
