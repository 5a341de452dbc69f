/*
 * Holds a template's prototype and makes deep copies of object hierarchies. Copying takes two
 * passes over one CopyContext: CloneStructure builds objects and fresh components and records
 * which original each came from, then CopyAllFields fills the fields with that record complete.
 * The result is detached until AttachToWorld brings it in, and the Instantiate overloads differ
 * mainly in the placement they set before that. They log and return null for a missing original.
 */
#include "platform/content/Template.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

ENGINE_ASSET(Template, "Template") {}

Template::~Template() { delete root_; }

// The hierarchy held so far is deleted, so pointers into it end here.
void Template::SetRoot(SceneObject* root) {
    delete root_;
    root_ = root;
}

namespace {
SceneObject* CloneStructure(const SceneObject& original, Transform* parent, CopyContext& ctx) {
    SceneObject* copy = SceneObject::CreateDetached(original.name());
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    const Transform& t = original.transform();
    copy->transform().SetLocalPositionAndRotation(t.localPosition(), t.localRotation());
    copy->transform().SetLocalScale(t.localScale());
    if (parent) Engine::LinkDetached(*copy, parent->gameObject());
    ctx.objects[&original] = copy;
    for (auto& c : original.components()) {
        const TypeInfo* info = Registry::OfObject(*c);
        if (!info || !info->makeComponent) {
            Log::Err("Component ", typeid(*c).name(), " on '", original.name(),
                     "' is not registered and is left out of the copy");
            continue;
        }
        std::unique_ptr<Component> made = info->makeComponent();
        made->SetEnabled(c->enabled());
        ctx.components[c.get()] = made.get();
        ctx.componentOrder.emplace_back(c.get(), made.get());
        copy->AddComponent(std::move(made));
    }
    for (Transform* child : t.children()) CloneStructure(child->gameObject(), &copy->transform(), ctx);
    return copy;
}

void CopyAllFields(CopyContext& ctx) {
    // A reference may lead to a component met later in the walk, so no field is copied before the
    // whole hierarchy is recorded. The pairs hold registered types alone, hence no null check on
    // `info`.
    for (auto& [source, target] : ctx.componentOrder) {
        const TypeInfo* info = Registry::OfObject(*source);
        info->CopyFields(info->fromObject(const_cast<Component*>(source)), info->fromObject(target), ctx);
    }
}

// Sets the copy's local placement so that it lands at the given world placement, then brings it into the
// world; the placement is in place before its hooks run.
SceneObject* PlaceAt(SceneObject* copy, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    // World placement is turned into the parent's space: under an unrotated, unscaled parent at
    // (10, 0, 0), world (12, 0, 0) becomes local (2, 0, 0). The parent's rotation times the local
    // one gives `rotation` back.
    if (parent) {
        copy->transform().SetLocalPositionAndRotation(parent->InverseTransformPoint(position),
                                                      glm::inverse(parent->rotation()) * rotation);
    } else {
        copy->transform().SetLocalPositionAndRotation(position, rotation);
    }
    Engine::Get().AttachToWorld(*copy, parent);
    return copy;
}
}  // namespace

SceneObject* CloneDetached(const SceneObject& original) {
    CopyContext ctx;
    SceneObject* copy = CloneStructure(original, nullptr, ctx);
    CopyAllFields(ctx);
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("Instantiate of a null object");
        return nullptr;
    }
    SceneObject* copy = CloneDetached(*original);
    const Transform& t = original->transform();
    // An original that sits under a parent keeps its world placement when copied to the scene
    // root, rather than having its local one read as world.
    if (!parent || worldPositionStays) return PlaceAt(copy, t.position(), t.rotation(), parent);
    Engine::Get().AttachToWorld(*copy, parent);  // keeps the original's local placement
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    if (!original) {
        Log::Error("Instantiate of a null object");
        return nullptr;
    }
    return PlaceAt(CloneDetached(*original), position, rotation, parent);
}

SceneObject* Instantiate(const Template* original, Transform* parent) {
    if (!original || !original->root()) {
        Log::Error("Instantiate of a missing template");
        return nullptr;
    }
    // False makes the prototype's placement local to `parent` when one is given.
    return Instantiate(original->root(), parent, false);
}

SceneObject* Instantiate(const Template* original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    if (!original || !original->root()) {
        Log::Error("Instantiate of a missing template");
        return nullptr;
    }
    return Instantiate(original->root(), position, rotation, parent);
}

}  // namespace engine
