#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

// Names of the 32 layers (set from build.json) and masks over them.
class Layers {
public:
    static void SetName(int layer, std::string name);
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static const std::string& LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static void Reset();
    static constexpr uint32_t kAll = 0xFFFFFFFFu;
};

}  // namespace engine
