#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One tuning value set from the command line for a whole run or sweep: "ASSET.FIELD=VALUE", where ASSET is a
// settings asset by its resource name ("UpgradeSettings") and FIELD one of its fields, with a path into a
// list or group ("upgrades.0.startCost"). VALUE is JSON; a bare word is taken as a string.
struct TuningValue {
    std::string asset;
    std::string pointer;  // JSON pointer into the asset's file: "/upgrades/0/startCost"
    nlohmann::json value;
};

// Reads a setting and checks it against the content: the asset must exist, be a settings asset, have the
// field, and the value must be of the kind the field holds and read as the game reads it (an enumeration's
// name, an asset that exists). False with a message naming what is wrong.
bool ParseTuning(const std::string& setting, const std::string& contentDir, TuningValue& out, std::string& error);
// Every later read of the asset takes the value.
void ApplyTuning(const TuningValue& tuning);
// Reads every "--set" setting; the first one that is wrong is printed with its message and stops the rest.
bool ParseTunings(const std::vector<std::string>& settings, const std::string& contentDir,
                  std::vector<TuningValue>& out);
