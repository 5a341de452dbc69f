/*
 * Asks the platform layer for the data folder and builds the record's path from it.
 */
#include "framework/Defines.h"

#include "platform/sdk/DataDirectory.h"

namespace BaseAssets {

const std::filesystem::path& Defines::DataDirectory() {
    static std::filesystem::path directory;
    // Refreshed on each call, so a later SetDataDirectory is seen; the static only backs the
    // returned reference.
    directory = engine::DataDirectory::Get();
    return directory;
}

void Defines::SetDataDirectory(std::filesystem::path directory) { engine::DataDirectory::Set(directory.string()); }

std::string Defines::savePath() { return (DataDirectory() / "save.data").string(); }

}  // namespace BaseAssets
