#pragma once
#include "offers/RvPanel.h"

// The offer panel's button for nothing: the offer only closes.
class RvEvoBullet : public RvPanel {
public:
    void GiveReward(bool isSuccesfull) override;
};
