#pragma once
#include "offers/RvPanel.h"

// The offer panel's button for a higher gate level.
class RvGateLevel : public RvPanel {
public:
    void GiveReward(bool isSuccesfull) override;
};
