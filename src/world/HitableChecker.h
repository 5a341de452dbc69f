/*
 * Declares a contact reporter that stays silent until Activate registers a listener and arms it in
 * one call.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class IHitable;

// Once armed, reports the hitable part of whatever its object touches.
class HitableChecker : public engine::Component {
public:
    bool activated = false;
    // Carries null when the touched object has no IHitable.
    engine::Event<IHitable*> onHit;

    template <class T> void Activate(T* target, void (T::*hitAction)(IHitable*)) {
        onHit.Add(target, hitAction);
        activated = true;
    }
    void OnHit(IHitable* hitable);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Touched(engine::SceneObject& other);
};
