#pragma once

// Something the runner picks up or passes through. The runner calls every ICollectable component of
// the collider's object it touches.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual void Collect() = 0;
};
