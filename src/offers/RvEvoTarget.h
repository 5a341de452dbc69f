#pragma once
#include "offers/RvPanel.h"

// The offer panel's button for a higher evolution-target level.
class RvEvoTarget : public RvPanel {
public:
    void GiveReward(bool isSuccesfull) override;
};
