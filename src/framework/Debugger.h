#pragma once
#include <string>

namespace BaseAssets {

// The framework's log: written only when the settings asset's `debugs` switch is on.
class Debugger {
public:
    static void Log(const std::string& text);
};

}  // namespace BaseAssets
