/*
 * Maps layer numbers 0 to 31 to names in one process-wide table, which look-ups scan upwards, so a
 * duplicated name gives its lowest layer.
 */
#include "platform/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
    return names;
}
}  // namespace

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : none;
}

uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    // With the default names, "Water" and "UI" set bits 4 and 5, mask 0x30; unknown names add
    // nothing.
    for (const char* n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

void Layers::Reset() { Names() = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"}; }

}  // namespace engine
