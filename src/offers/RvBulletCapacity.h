#pragma once
#include "offers/RvPanel.h"

// The offer panel's button for a higher bullet capacity level.
class RvBulletCapacity : public RvPanel {
public:
    void GiveReward(bool isSuccesfull) override;
};
