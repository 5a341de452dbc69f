#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The engine calls the hooks below; the order is fixed:
// OnCreate when the object is first active in the hierarchy, OnEnable/OnDisable on every effective
// change, OnStart once before the first OnUpdate (or OnFixedUpdate), OnDestroy at the end of the frame
// in which it was destroyed. Overrides must not call the base hooks.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() { skipUpdate_ = true; }
    virtual void OnLateUpdate() { skipLateUpdate_ = true; }
    virtual void OnFixedUpdate() { skipFixedUpdate_ = true; }
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Timed routines hosted by this component; they stop when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Named delayed calls in scaled time (they keep running while the object is inactive).
    template <class T> void Invoke(void (T::*method)(), float delay) {
        InvokeImpl(MethodKeyOf(method), &CallMethod<T>, delay, -1);
    }
    template <class T> void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        InvokeImpl(MethodKeyOf(method), &CallMethod<T>, delay, rate);
    }
    template <class T> void CancelInvoke(void (T::*method)()) { CancelInvokeImpl(MethodKeyOf(method)); }
    template <class T> bool IsInvoking(void (T::*method)()) const { return IsInvokingImpl(MethodKeyOf(method)); }
    void CancelInvoke();
    bool IsInvoking() const;

    // Look-ups on the own scene object (defined in SceneObject.h).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool created() const { return created_; }
    // A small number for this component's concrete type, the same for every component of that type.
    int typeIndex() const { return typeIndex_ >= 0 ? typeIndex_ : AssignTypeIndex(); }
    bool started() const { return started_; }

    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;  // a member function's bytes
    using MethodCall = void (*)(Component& host, const MethodKey& method);

private:
    friend class SceneObject;
    friend class Engine;
    template <class M> static MethodKey MethodKeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    template <class T> static void CallMethod(Component& host, const MethodKey& key) {
        void (T::*method)();
        std::memcpy(&method, key.data(), sizeof(method));
        (static_cast<T&>(host).*method)();
    }
    void InvokeImpl(const MethodKey& key, MethodCall call, float delay, float rate);
    void CancelInvokeImpl(const MethodKey& key);
    bool IsInvokingImpl(const MethodKey& key) const;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool effectivelyEnabled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyPending_ = false;
    bool skipUpdate_ = false, skipLateUpdate_ = false, skipFixedUpdate_ = false;
    int listSlot_[3] = {-1, -1, -1};  // positions in the engine's update lists
    int AssignTypeIndex() const;
    mutable int typeIndex_ = -1;
};

}  // namespace engine
