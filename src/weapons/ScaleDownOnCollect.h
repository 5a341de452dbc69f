#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/ICollectable.h"

class ScaleAnimation;

// Shrinks its object away when the runner takes it.
class ScaleDownOnCollect : public engine::Component, public ICollectable {
public:
    engine::Ref<ScaleAnimation> scaleAnimation;
    void Collect() override;
};
