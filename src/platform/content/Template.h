#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/content/Asset.h"
#include "platform/core/SceneObject.h"

namespace engine {

// A reusable object hierarchy read from content ({"type": "Template", "root": {...}}). Its prototype
// lives outside every scene and never runs hooks; Instantiate copies it into the world.
class Template : public Asset {
public:
    ~Template() override;
    SceneObject* root() const { return root_; }
    void SetRoot(SceneObject* root);  // takes ownership of a detached hierarchy

private:
    SceneObject* root_ = nullptr;
};

// Deep copies. References inside the copied hierarchy point into the copy; references outside it are
// kept. The copy's root keeps the original's local placement under `parent` (or its world placement at a
// scene root); its hooks run before Instantiate returns.
SceneObject* Instantiate(const Template* original, Transform* parent = nullptr);
SceneObject* Instantiate(const Template* original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
// Copies the component's object and gives the matching component of the copy.
template <class T> T* Instantiate(const T* component, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Component, T>);
    if (!component) return nullptr;
    const SceneObject& original = component->gameObject();
    int index = 0;
    for (auto& c : original.components()) {
        if (c.get() == component) break;
        ++index;
    }
    SceneObject* copy = Instantiate(&original, parent);
    if (!copy || index >= static_cast<int>(copy->components().size())) return nullptr;
    return dynamic_cast<T*>(copy->components()[static_cast<size_t>(index)].get());
}

// A detached deep copy (no hooks), for prototypes and nested templates.
SceneObject* CloneDetached(const SceneObject& original);

}  // namespace engine
