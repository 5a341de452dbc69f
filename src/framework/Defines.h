#pragma once
#include <filesystem>
#include <string>

namespace BaseAssets {

class Defines {
public:
    // The player's data folder: the one given to SetDataDirectory, else $MUZZLERUSH_DATA_DIR, else the
    // platform's per-user application folder. Fixed at first use unless set again; an empty path goes back to
    // the default.
    static const std::filesystem::path& DataDirectory();
    static void SetDataDirectory(std::filesystem::path directory);

    // The record file in the data folder.
    static std::string savePath();
};

}  // namespace BaseAssets
