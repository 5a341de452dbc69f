#pragma once
#include <filesystem>
#include <string>

#include "framework/SaveStore.h"

namespace BaseAssets {

// `muzzlerush --export-save FILE.json`: writes the store's record to `jsonFile` as readable JSON (a default
// record when there is no file yet). Refuses, touching nothing, when the record file cannot be read.
bool ExportSave(const SaveStore& store, const std::filesystem::path& jsonFile, std::string& message);

// `muzzlerush --import-save FILE.json`: checks every field of `jsonFile` and only then replaces the store's
// record with it. On refusal `message` names the field at fault and the record is left as it was.
bool ImportSave(const SaveStore& store, const std::filesystem::path& jsonFile, std::string& message);

}  // namespace BaseAssets
