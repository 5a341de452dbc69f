/*
 * Creates scene nodes, changes their flags and components, and tears down whole subtrees. Only an
 * object with a scene reports activation and new components to the engine; a detached one just
 * records the change. Destroy passes a request to the engine, while the destructor does the actual
 * teardown, children before components.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

SceneObject::SceneObject(std::string name) : transform_(*this) {
    SetName(std::move(name));
    if (Engine::Exists()) Engine::Get().objectsAlive_++;
}

SceneObject::~SceneObject() {
    // The list is copied and emptied, and each parent link cut before the delete, so a dying child
    // can neither alter the list under this loop nor reach its half-destroyed parent through that
    // link.
    auto children = transform_.children_;
    transform_.children_.clear();
    for (Transform* child : children) {
        child->parent_ = nullptr;
        ++Transform::hierarchyVersion_;
        delete &child->gameObject();
    }
    // Cleared by hand so that component destructors run while the object's other fields still
    // exist.
    components_.clear();
    if (Engine::Exists()) Engine::Get().objectsAlive_--;
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    auto* object = new SceneObject(std::move(name));
    Engine::Get().AttachToWorld(*object, parent);
    return object;
}

SceneObject* SceneObject::CreateDetached(std::string name) { return new SceneObject(std::move(name)); }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Err("Layer ", layer, " out of range 0..31 on '", name(), "'");
        return;
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!inWorld()) return;
    const Transform* parent = transform_.parent();
    // A root counts as having an active parent. Under an inactive parent only the object's own
    // flag changes and the engine is not told.
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    if (active && parentActive) Engine::Get().OnObjectActivated(*this);
    else if (!active && activeInHierarchy_) Engine::Get().OnObjectDeactivated(*this);
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    c->typeIndex();  // known while the component is whole, never read from a half-destroyed one
    // Stored before the engine hears of it, so a GetComponent call made from there finds it.
    components_.push_back(std::move(component));
    if (inWorld()) Engine::Get().OnComponentAdded(*c);
    return c;
}

void SceneObject::Destroy(SceneObject* object, float delay) {
    if (object) Engine::Get().RequestDestroy(object, delay);
}
void SceneObject::Destroy(Component* component, float delay) {
    if (component) Engine::Get().RequestDestroy(component, delay);
}

void SceneObject::KeepAcrossLoads(SceneObject* object) {
    if (!object || !object->inWorld()) return;
    // Passing a child moves the whole tree it belongs to. A root that is already persistent keeps
    // its place.
    SceneObject& root = object->transform_.root()->gameObject();
    Engine& engine = Engine::Get();
    if (root.scene_ == &engine.persistentScene()) return;
    engine.RemoveRoot(root);
    engine.AddRoot(engine.persistentScene(), root);
}

}  // namespace engine
