#pragma once
#include "platform/core/Component.h"

// Shows one of its children, the alternative targets: child i for evolution-target level i in the "Limit"
// sample, the last child otherwise.
class EvolutionTargetChangerByLevel : public engine::Component {
public:
    // The index of the child to show, -1 for none.
    static int ChosenChild(bool limitSample, int evoTargetLevel, int childCount);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLevel();
};
