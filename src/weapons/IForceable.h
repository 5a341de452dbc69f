#pragma once

// Something that can be pushed back along the road and told when the push is over.
class IForceable {
public:
    virtual ~IForceable() = default;
    virtual void OnForce(float flyDistance, float flySpeed) = 0;
    virtual void OnForceEnded() = 0;
};
