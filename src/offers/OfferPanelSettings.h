#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/Asset.h"

// The rewarded offers a level may open with.
enum class OfferPanelType : int32_t {
    None = 0,
    DoublegunBooster = 1,
    PermaNewGun = 2,
    BulletCapacityLevel = 3,
    GateLevel = 4,
    EvoTargetLevel = 5
};
const char* OfferPanelTypeName(OfferPanelType type);

struct OfferPanelInfo {
    OfferPanelType offerPanelType = OfferPanelType::None;
};

// A schedule of offers: entry k is the offer of the level numbered k (counted from 1; entry 0 is unused).
class OfferPanelSettings : public engine::Asset {
public:
    std::vector<OfferPanelInfo> offerPanelInfoList;
};
