#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BulletShell;

// A decoration shown for the value range of one bullet look.
class AmmoShell : public engine::Component {
public:
    engine::Ref<BulletShell> _shellReference;

    void Init() { Deactivate(); }
    void Activate();
    void Deactivate();
    bool InsideRange(float rangeValue) const;
};
