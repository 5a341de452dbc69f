#pragma once
#include <string>

namespace engine {

// The application's persistent data folder: set by --data-dir, else $MUZZLERUSH_DATA_DIR, else the
// platform's per-user folder. Made on first use.
class DataDirectory {
public:
    static void Set(std::string path);
    static const std::string& Get();
    static std::string File(const std::string& name);  // Get() + "/" + name
};

}  // namespace engine
