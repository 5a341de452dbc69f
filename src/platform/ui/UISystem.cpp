#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool IsOverlay(const Canvas& c) {
    return c.renderMode == RenderMode::ScreenSpaceOverlay ||
           (c.renderMode == RenderMode::ScreenSpaceCamera && !c.worldCamera);
}
bool IsCameraSpace(const Canvas& c) { return c.renderMode == RenderMode::ScreenSpaceCamera && c.worldCamera; }
bool IsWorld(const Canvas& c) { return c.renderMode == RenderMode::WorldSpace; }
bool Drawable(const Canvas& c) { return c.enabled() && c.gameObject().activeInHierarchy() && c.isRootCanvas(); }
// Lower sorting orders first; canvases of equal order in the order they were enabled.
bool DrawOrder(const Canvas* a, const Canvas* b) {
    return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->registration < b->registration;
}

void AppendVertices(UIDrawList& out, const std::vector<UIVertex>& vertices, const std::vector<uint32_t>& indices,
                    const std::vector<UIDrawCommand>& commands) {
    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(out.indices.size());
    out.vertices.insert(out.vertices.end(), vertices.begin(), vertices.end());
    for (uint32_t i : indices) out.indices.push_back(base + i);
    for (const UIDrawCommand& c : commands) {
        UIDrawCommand shifted = c;
        shifted.firstIndex += firstIndex;
        UIDrawCommand* last = out.commands.empty() ? nullptr : &out.commands.back();
        const bool joins = last && last->firstIndex + last->indexCount == shifted.firstIndex &&
                           (!shifted.texture || !last->texture || last->texture == shifted.texture);
        if (joins) {
            last->indexCount += shifted.indexCount;
            if (!last->texture) last->texture = shifted.texture;
        } else {
            out.commands.push_back(shifted);
        }
    }
}
// A canvas that is made early and first shown later (pooled labels) lays itself out without allocating: room
// for every element under it, switched on or not.
void ReserveLists(Canvas& canvas) {
    if (canvas.graphics.capacity() || canvas.placed.capacity() || canvas.controllers.capacity()) return;
    size_t graphics = 0, placed = 0, controllers = 0;
    canvas.gameObject().ForEachComponentInChildren<Component>(true, [&](Component& c) {
        graphics += ComponentCast<Graphic>(&c) != nullptr;
        placed += ComponentCast<RectTransform>(&c) != nullptr;
        controllers += ComponentCast<ILayoutController>(&c) != nullptr;
    });
    canvas.graphics.reserve(graphics);
    canvas.placed.reserve(placed);
    canvas.controllers.reserve(controllers);
}
}  // namespace

UISystem::UISystem() {
    RenderSystem::Get().SetOverlayDrawer(this);
    Engine::Get().System<EventSystem>();
}

UISystem& UISystem::Get() { return Engine::Get().System<UISystem>(); }
UISystem* UISystem::Find() { return Engine::Exists() ? Engine::Get().FindSystem<UISystem>() : nullptr; }

void UISystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
    canvas->registration = ++registrations_;
    ReserveLists(*canvas);
    canvases_.push_back(canvas);
    layoutCurrent_ = false;
}

void UISystem::Unregister(Canvas* canvas) {
    std::erase(canvases_, canvas);
    std::erase(screenRoots_, canvas);
    std::erase(worldRoots_, canvas);
    settled_ = false;
    canvas->graphics.clear();
    layoutCurrent_ = false;
}

void UISystem::UpdateLayout() {
    if (!Settled()) LayOutChanged();
    layoutCurrent_ = true;
}

// Whether no canvas needs a layout, found without looking into the canvases when nothing marked one, moved one
// of their elements or changed the hierarchy since the last layout. The controllers run as they must every frame.
bool UISystem::Settled() {
    if (!settled_ || hierarchyVersion_ != Transform::hierarchyVersion() ||
        elementsVersion_ != Canvas::elementsVersion() || canvasVersion_ != Canvas::canvasVersion())
        return false;
    for (Canvas* canvas : worldRoots_)
        if (!canvas->RootUnchanged()) return false;
    for (Canvas* canvas : screenRoots_)
        if (canvas->PlaceRoot() != canvas->rootRect) return false;
    for (ILayoutController* controller : controllers_) controller->UpdateLayout();
    return marks_ == Canvas::marks() && watchedMoves_ == Transform::watchedMoves();
}

// A canvas is walked again only when something in it may have changed: a setter or a switch of one of its
// elements marked it, code moved one of its elements, its root rectangle changed, or the hierarchy changed
// or lost an element anywhere. Its layout controllers run every frame and mark it when they change anything.
// A canvas switched on or off changes no other canvas's walk: one that becomes a root was marked while it was
// none, and one that stops being a root is cleared.
void UISystem::LayOutChanged() {
    const bool everything =
        hierarchyVersion_ != Transform::hierarchyVersion() || elementsVersion_ != Canvas::elementsVersion();
    hierarchyVersion_ = Transform::hierarchyVersion();
    elementsVersion_ = Canvas::elementsVersion();
    canvasVersion_ = Canvas::canvasVersion();
    screenRoots_.clear();
    worldRoots_.clear();
    controllers_.clear();
    for (Canvas* canvas : canvases_) {
        if (!Drawable(*canvas)) {
            canvas->graphics.clear();
            canvas->controllers.clear();
            canvas->placed.clear();
            canvas->MarkLayoutChanged();
            continue;
        }
        const Rect root = canvas->RootUnchanged() ? canvas->rootRect : canvas->PlaceRoot();
        if (everything || canvas->layoutChanged() || !(root == canvas->rootRect) || Adjusted(*canvas))
            LayOut(*canvas, root);
        (canvas->RootUnchanged() ? worldRoots_ : screenRoots_).push_back(canvas);
        controllers_.insert(controllers_.end(), canvas->controllers.begin(), canvas->controllers.end());
    }
    // A controller may have marked a canvas laid out before it in this pass.
    auto marked = [](const Canvas* c) { return c->layoutChanged(); };
    settled_ = std::none_of(screenRoots_.begin(), screenRoots_.end(), marked) &&
               std::none_of(worldRoots_.begin(), worldRoots_.end(), marked);
    marks_ = Canvas::marks();
    watchedMoves_ = Transform::watchedMoves();
}

void UISystem::LayOut(Canvas& canvas, const Rect& root) {
    canvas.rootRect = root;
    canvas.graphics.clear();
    canvas.controllers.clear();
    canvas.placed.clear();
    Walk(canvas, canvas.gameObject(), canvas.rootRect, true);
    canvas.ClearLayoutChanged();
    ++canvas.layouts;
}

// Runs the controllers of a canvas laid out before and tells whether they or code changed any of its elements.
bool UISystem::Adjusted(Canvas& canvas) {
    for (ILayoutController* controller : canvas.controllers) controller->UpdateLayout();
    if (canvas.layoutChanged()) return true;
    for (const RectTransform* rt : canvas.placed)
        if (rt->MovedSinceLayout()) return true;
    return false;
}

// Only objects active in the hierarchy are walked, so a component's own switch says whether it takes part.
void UISystem::Walk(Canvas& canvas, SceneObject& object, const Rect& parentRect, bool isRoot) {
    for (auto& component : object.components())
        if (component->enabled())
            if (auto* controller = ComponentCast<ILayoutController>(component.get())) {
                controller->UpdateLayout();
                canvas.controllers.push_back(controller);
            }
    Rect own = parentRect;
    if (!isRoot) {
        RectTransform* rt = object.GetComponent<RectTransform>();
        if (rt) {
            rt->ApplyLayout(parentRect);
            own = rt->RectIn(parentRect);
            if (!rt->drivenByCanvas) canvas.placed.push_back(rt);
        } else {
            own = Rect();
        }
    }
    for (auto& component : object.components())
        if (auto* g = ComponentCast<Graphic>(component.get()); g && g->enabled())
            canvas.graphics.push_back({g, own});
    for (Transform* child : object.transform().children())
        if (child->gameObject().activeInHierarchy()) Walk(canvas, child->gameObject(), own, false);
}

void UISystem::BuildMesh(Canvas& canvas) {
    canvas.vertices.clear();
    canvas.indices.clear();
    canvas.commands.clear();
    for (const Canvas::Item& item : canvas.graphics) {
        item.graphic->Build(scratch_, item.rect);
        if (scratch_.indices.empty()) continue;
        const glm::mat4& m = item.graphic->transform().WorldMatrix();
        const uint32_t base = static_cast<uint32_t>(canvas.vertices.size());
        for (UIVertex v : scratch_.vertices) {
            v.position = glm::vec3(m * glm::vec4(v.position, 1));
            canvas.vertices.push_back(v);
        }
        const uint32_t first = static_cast<uint32_t>(canvas.indices.size());
        for (uint32_t i : scratch_.indices) canvas.indices.push_back(base + i);
        UIDrawCommand c{scratch_.texture, first, static_cast<uint32_t>(scratch_.indices.size())};
        UIDrawCommand* last = canvas.commands.empty() ? nullptr : &canvas.commands.back();
        if (last && (!c.texture || !last->texture || last->texture == c.texture)) {
            last->indexCount += c.indexCount;
            if (!last->texture) last->texture = c.texture;
        } else {
            canvas.commands.push_back(c);
        }
    }
}

void UISystem::PrepareFrame() {
    UpdateLayout();
    for (Canvas* canvas : canvases_)
        if (Drawable(*canvas)) BuildMesh(*canvas);
}

void UISystem::Append(const Canvas& canvas, UIDrawList& out) {
    AppendVertices(out, canvas.vertices, canvas.indices, canvas.commands);
}

std::vector<Canvas*> UISystem::Roots(bool (*accept)(const Canvas&)) const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (Drawable(*c) && accept(*c)) out.push_back(c);
    return out;
}

void UISystem::CollectWorld(const Camera& camera, UIDrawList& out) {
    sorted_.clear();
    for (Canvas* c : canvases_)
        if (Drawable(*c) && IsWorld(*c) && (camera.cullingMask & (1u << c->gameObject().layer()))) sorted_.push_back(c);
    const glm::vec3 eye = camera.transform().position();
    std::sort(sorted_.begin(), sorted_.end(), [&](const Canvas* a, const Canvas* b) {
        const float da = glm::distance(a->transform().position(), eye),
                    db = glm::distance(b->transform().position(), eye);
        return da != db ? da > db : a->registration < b->registration;
    });
    for (const Canvas* c : sorted_) Append(*c, out);
}

void UISystem::CollectCameraSpace(const Camera& camera, UIDrawList& out) {
    sorted_.clear();
    for (Canvas* c : canvases_)
        if (Drawable(*c) && IsCameraSpace(*c) && c->worldCamera.get() == &camera) sorted_.push_back(c);
    std::sort(sorted_.begin(), sorted_.end(), DrawOrder);
    for (const Canvas* c : sorted_) Append(*c, out);
}

void UISystem::CollectOverlay(UIDrawList& out) {
    sorted_.clear();
    for (Canvas* c : canvases_)
        if (Drawable(*c) && IsOverlay(*c)) sorted_.push_back(c);
    std::sort(sorted_.begin(), sorted_.end(), DrawOrder);
    for (const Canvas* c : sorted_) Append(*c, out);
}

bool UISystem::HitCanvas(Canvas& canvas, const glm::vec2& screen, RaycastResult& out) {
    Camera* camera = canvas.EventCamera();
    if (!IsOverlay(canvas) && !camera) return false;
    if (IsOverlay(canvas)) camera = nullptr;
    for (auto it = canvas.graphics.rbegin(); it != canvas.graphics.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        const RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        glm::vec3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screen, camera, world)) continue;
        const glm::vec2 local(g->transform().InverseTransformPoint(world));
        if (!it->rect.Contains(local)) continue;
        out.gameObject = &g->gameObject();
        out.graphic = g;
        out.worldPosition = world;
        out.distance = camera ? glm::distance(camera->transform().position(), world) : 0;
        out.isInterface = true;
        out.camera = camera;
        return true;
    }
    return false;
}

bool UISystem::Raycast(const glm::vec2& screen, RaycastResult& out) {
    EnsureLayout();
    // Overlays cover everything, the highest sorting order first; then canvases in a camera's screen, the
    // camera drawn last first; then world canvases, the nearest first.
    auto overlays = Roots(IsOverlay);
    std::sort(overlays.begin(), overlays.end(), [](const Canvas* a, const Canvas* b) { return DrawOrder(b, a); });
    for (Canvas* c : overlays)
        if (HitCanvas(*c, screen, out)) return true;
    auto cameraCanvases = Roots(IsCameraSpace);
    std::sort(cameraCanvases.begin(), cameraCanvases.end(), [](const Canvas* a, const Canvas* b) {
        const float da = a->worldCamera->depth, db = b->worldCamera->depth;
        return da != db ? da > db : DrawOrder(b, a);
    });
    for (Canvas* c : cameraCanvases)
        if (HitCanvas(*c, screen, out)) return true;
    bool found = false;
    for (Canvas* c : Roots(IsWorld)) {
        RaycastResult hit;
        if (HitCanvas(*c, screen, hit) && (!found || hit.distance < out.distance)) {
            out = hit;
            found = true;
        }
    }
    return found;
}

}  // namespace engine
