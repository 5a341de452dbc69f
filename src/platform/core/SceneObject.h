#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

// A node of the scene: name, tag, layer, active flag, a transform and components.
class SceneObject : public Object {
public:
    // A new active object at the root of the active scene (or under `parent`).
    static SceneObject* Create(std::string name = "Object", Transform* parent = nullptr);
    ~SceneObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene* scene() const { return scene_; }
    // False for objects that are not part of any scene (template prototypes): they get no hooks.
    bool inWorld() const { return scene_ != nullptr; }

    template <class T, class... A> T* AddComponent(A&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Self first, then children depth first; inactive objects only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && inWorld()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(bool includeInactive, std::vector<T*>& out) const {
        ForEachComponentInChildren<T>(includeInactive, [&out](T& t) { out.push_back(&t); });
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(includeInactive, out);
        return out;
    }
    // The same components in the same order, handed to `visit` without a list; `visit` must leave the hierarchy
    // as it is.
    template <class T, class F> void ForEachComponentInChildren(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_ && inWorld()) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) visit(*t);
        for (Transform* child : transform_.children())
            child->gameObject().ForEachComponentInChildren<T>(includeInactive, visit);
    }
    // Self first, then up the parents.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            const SceneObject& o = t->gameObject();
            if (!includeInactive && inWorld() && !o.activeInHierarchy_) continue;
            if (T* c = o.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    // Destroys at the end of the frame (after `delay` seconds of scaled time when given).
    static void Destroy(SceneObject* object, float delay = 0);
    static void Destroy(Component* component, float delay = 0);
    bool destroyPending() const { return destroyPending_; }

    // Moves this root object to the persistent scene, which survives scene loads.
    static void KeepAcrossLoads(SceneObject* object);

    // Made by the content layer: an object outside every scene, as templates hold.
    static SceneObject* CreateDetached(std::string name);

private:
    friend class Engine;
    friend class Transform;
    explicit SceneObject(std::string name);

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const { return owner_->GetComponents<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}

inline void Destroy(SceneObject* object, float delay = 0) { SceneObject::Destroy(object, delay); }
inline void Destroy(Component* component, float delay = 0) { SceneObject::Destroy(component, delay); }

}  // namespace engine
