#pragma once
#include "offers/RvPanel.h"

// The offer panel's button for the double gun for this run (nothing more when the guns are already doubled).
class RvDoublegunPanel : public RvPanel {
public:
    void GiveReward(bool isSuccesfull) override;
};
