/*
 * Joins a component to its owner and the engine: owner queries are passed to the SceneObject,
 * while routines and delayed calls are handed to Engine with this component as their host. The
 * owner pointer starts out null, and the transform and tag calls need it set.
 */
#include "platform/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation or outside the world, just the flag changes and the engine is not told.
    if (owner_ && owner_->inWorld() && created_) Engine::Get().RefreshComponent(*this);
}

int Component::AssignTypeIndex() const {
    // Types are numbered 0, 1, 2 in the order they are first asked for, so numbers can differ
    // between runs. typeIndex_ then spares later calls the map.
    static std::unordered_map<std::type_index, int> indices;
    typeIndex_ = indices.try_emplace(typeid(*this), static_cast<int>(indices.size())).first->second;
    return typeIndex_;
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::Get().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Engine::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::Get().StopRoutinesOf(*this); }

void Component::InvokeImpl(const MethodKey& key, MethodCall call, float delay, float rate) {
    Engine::Get().AddInvoke(*this, key, call, delay, rate);
}
void Component::CancelInvokeImpl(const MethodKey& key) { Engine::Get().CancelInvokes(*this, &key); }
bool Component::IsInvokingImpl(const MethodKey& key) const { return Engine::Get().HasInvokes(*this, &key); }
void Component::CancelInvoke() { Engine::Get().CancelInvokes(*this, nullptr); }
bool Component::IsInvoking() const { return Engine::Get().HasInvokes(*this, nullptr); }

}  // namespace engine
