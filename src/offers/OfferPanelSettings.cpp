/*
 * Registers the offer types and the schedule data with the content registry, and turns an offer
 * type into the name used in events.
 */
#include "offers/OfferPanelSettings.h"

#include "platform/content/Registry.h"

// These names repeat those in OfferPanelTypeName, so a new type has to be added in both places.
ENGINE_ENUM(OfferPanelType, {{"None", OfferPanelType::None},
                             {"DoublegunBooster", OfferPanelType::DoublegunBooster},
                             {"PermaNewGun", OfferPanelType::PermaNewGun},
                             {"BulletCapacityLevel", OfferPanelType::BulletCapacityLevel},
                             {"GateLevel", OfferPanelType::GateLevel},
                             {"EvoTargetLevel", OfferPanelType::EvoTargetLevel}});

ENGINE_RECORD(OfferPanelInfo, "OfferPanelInfo") { t.Field("offerPanelType", &OfferPanelInfo::offerPanelType); }

ENGINE_ASSET(OfferPanelSettings, "OfferPanelSettings") {
    t.Field("offerPanelInfoList", &OfferPanelSettings::offerPanelInfoList);
}

const char* OfferPanelTypeName(OfferPanelType type) {
    // Without a default case, a compiler can warn when a new type is not handled here.
    switch (type) {
        case OfferPanelType::None: return "None";
        case OfferPanelType::DoublegunBooster: return "DoublegunBooster";
        case OfferPanelType::PermaNewGun: return "PermaNewGun";
        case OfferPanelType::BulletCapacityLevel: return "BulletCapacityLevel";
        case OfferPanelType::GateLevel: return "GateLevel";
        case OfferPanelType::EvoTargetLevel: return "EvoTargetLevel";
    }
    // Reached only by a value outside the enum, such as 9 cast to the type.
    return "None";
}
