#pragma once
#include "offers/RvPanel.h"

// The offer panel's button for a permanently higher weapon level.
class RvPermaNewGun : public RvPanel {
public:
    void GiveReward(bool isSuccesfull) override;
};
