// Which collected ammo an automatic placement swaps into which magazine slot.
#include <algorithm>
#include <limits>

#include "ammo/Ammo.h"
#include "midgame/MidGame.h"

Ammo* MidGame::LowestAmmo(const std::vector<Ammo*>& ammos) {
    Ammo* lowest = nullptr;
    float smallest = std::numeric_limits<float>::infinity();
    for (auto it = ammos.rbegin(); it != ammos.rend(); ++it)
        if (*it && (*it)->Value() <= smallest) {
            smallest = (*it)->Value();
            lowest = *it;
        }
    return lowest;
}

// A row may hold fewer slots than bullets reached it, and the magazine fewer live slots than there are
// stronger ammo: the pairing stays within both.
std::vector<MidGame::Swap> MidGame::Pairs(std::vector<Ammo*> slots, const std::vector<Ammo*>& collected,
                                          int collectedCount) {
    std::vector<Swap> swaps;
    const int count = std::min(collectedCount, static_cast<int>(collected.size()));
    for (int i = 0; i < count; ++i) {
        Ammo* low = LowestAmmo(slots);
        if (!low) break;
        Ammo* candidate = collected[static_cast<size_t>(i)];
        if (!candidate || !(low->Value() < candidate->Value())) continue;
        swaps.emplace_back(low, candidate);
        slots.erase(std::find(slots.begin(), slots.end(), low));
    }
    return swaps;
}
