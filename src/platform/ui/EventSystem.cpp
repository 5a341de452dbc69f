/*
 * Turns each frame's touches into press, drag, release and click calls on scene components.
 * OnPointer gathers samples and hands them to Process, which runs Step for each sample and then
 * for held pointers that got none. Step works as a small state machine over PointerState: it
 * raycasts at press and release, and picks targets by walking up the parents of the object hit.
 * Targets stay in that state between frames, so a drag keeps its target even after the pointer has
 * left it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {
// The nearest object from `object` up through its parents with an enabled handler of type I.
template <class I> SceneObject* FindHandler(SceneObject* object) {
    // The walk goes from child to parent, so a press on a button's label can reach the button
    // itself.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject().components())
            if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return &t->gameObject();
    }
    return nullptr;
}

// Calls every enabled handler of type I on the object.
template <class I, class Fn> void Execute(SceneObject* object, Fn fn) {
    if (!object) return;
    // The handlers are gathered before the first call because a callback may add or remove
    // components, which would upset a walk over the live list.
    std::vector<Ref<Component>> handlers;
    for (auto& c : object->components())
        if (dynamic_cast<I*>(c.get())) handlers.emplace_back(c.get());
    // Enabled state is tested just before each call, so one callback can switch off the next
    // handler.
    for (Ref<Component>& h : handlers)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<I*>(c));
}
}  // namespace

EventSystem& EventSystem::Get() { return Engine::Get().System<EventSystem>(); }
EventSystem* EventSystem::Find() { return Engine::Exists() ? Engine::Get().FindSystem<EventSystem>() : nullptr; }
void EventSystem::OnPointer() {
    const InputSystem* input = Engine::Get().FindSystem<InputSystem>();
    if (!input) return;
    samples_.clear();
    for (int i = 0; i < input->touchCount(); ++i) {
        // An ended touch is still passed on, with down false, so its release happens at its final
        // position.
        const Touch t = input->GetTouch(i);
        samples_.push_back({t.fingerId, t.position, t.phase != TouchPhase::Ended});
    }
    Process(samples_);
}

EventSystem::PointerState& EventSystem::State(int id) {
    for (auto& [pid, state] : pointers_)
        if (pid == id) return state;
    // The new entry may make the vector move its elements, so references and pointers got earlier
    // from State or Pointer must not be kept across this. Entries stay after release, so Pointer
    // still finds a lifted finger.
    pointers_.emplace_back(id, PointerState());
    pointers_.back().second.data.pointerId = id;
    return pointers_.back().second;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const auto& [pid, state] : pointers_)
        if (pid == pointerId) return &state.data;
    return nullptr;
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
    // With no finger on the screen nothing is hit this phase; a later raycast lays out first if it must.
    const bool pointerDown =
        std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) { return p.second.down; });
    // Held pointers count even without samples, because releasing them below raycasts too.
    if (UISystem* ui = UISystem::Find(); ui && (!samples.empty() || pointerDown)) ui->UpdateLayout();
    for (auto& [id, state] : pointers_) state.seen = false;
    for (const PointerSample& s : samples) {
        PointerState& state = State(s.id);
        state.seen = true;
        Step(state, s.position, s.down);
    }
    // A held pointer that vanished from the samples is released at its last known position, so its
    // up and end drag handlers still run.
    for (auto& [id, state] : pointers_)
        if (!state.seen && state.down) Step(state, state.data.position, false);
}

bool EventSystem::Raycast(const glm::vec2& screen, RaycastResult& out) {
    out = RaycastResult();
    if (UISystem* ui = UISystem::Find(); ui && ui->Raycast(screen, out)) return true;
    Camera* camera = Camera::main();
    PhysicsSystem* physics = Engine::Get().FindSystem<PhysicsSystem>();  // none made: no colliders to hit
    if (!camera || !physics) return false;
    const Ray ray = camera->ScreenPointToRay(screen);
    RaycastHit hit;
    const float reach = camera->farClipPlane - camera->nearClipPlane;
    if (!physics->PointerRaycast(ray.origin, ray.direction, reach, camera->cullingMask, hit) || !hit.gameObject())
        return false;
    out.gameObject = hit.gameObject();
    out.worldPosition = hit.point;
    out.distance = hit.distance;
    out.camera = camera;
    return true;
}

bool EventSystem::IsPointerOverInterface(int pointerId) {
    UISystem* ui = UISystem::Find();
    if (!ui) return false;
    // A negative id looks only at pointers that are held down; an id of zero or more is tested at
    // its last position, held or not.
    for (auto& [id, state] : pointers_) {
        if (pointerId >= 0 && id != pointerId) continue;
        if (pointerId < 0 && !state.down) continue;
        RaycastResult hit;
        if (ui->Raycast(state.data.position, hit)) return true;
    }
    return false;
}

void EventSystem::Step(PointerState& state, const glm::vec2& position, bool down) {
    PointerEventData& e = state.data;
    // The first sample has no earlier position to compare with, so its delta is zero. Later ones
    // subtract: from x 100 to x 130 gives 30.
    e.delta = state.tracked ? position - e.position : glm::vec2(0);
    e.position = position;
    state.tracked = true;
    if (down && !state.down) {
        state.down = true;
        Raycast(position, e.pointerCurrentRaycast);
        e.pointerPressRaycast = e.pointerCurrentRaycast;
        e.pressPosition = position;
        e.pressEventCamera = e.pointerCurrentRaycast.camera;
        e.dragging = false;
        e.eligibleForClick = true;
        SceneObject* hit = e.pointerCurrentRaycast.gameObject.get();
        state.pressHit = hit;
        // Each kind of handler is searched for separately from the same hit, so down, up, click
        // and drag may land on different ancestors.
        SceneObject* downTarget = FindHandler<IPointerDownHandler>(hit);
        state.clickTarget = FindHandler<IPointerClickHandler>(hit);
        state.upTarget = FindHandler<IPointerUpHandler>(hit);
        e.pointerPress = downTarget ? downTarget : state.clickTarget.get();
        e.pointerDrag = FindHandler<IDragHandler>(hit);
        Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        return;
    }
    // Dragging starts on the first held step after the press, with no minimum distance. Without a
    // drag handler under the press, begin and end drag are not sent either.
    if (down && state.down) {
        SceneObject* drag = e.pointerDrag.get();
        if (!drag) return;
        if (!e.dragging) {
            e.dragging = true;
            Execute<IBeginDragHandler>(FindHandler<IBeginDragHandler>(state.pressHit.get()),
                                       [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        }
        // The target is read again because OnBeginDrag receives the event data and may have
        // changed it.
        Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(e); });
        return;
    }
    if (!down && state.down) {
        // Cleared before the handlers run, so a call to IsPointerOverInterface(-1) from one of
        // them no longer counts this pointer.
        state.down = false;
        Raycast(position, e.pointerCurrentRaycast);
        Execute<IPointerUpHandler>(state.upTarget.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        SceneObject* clickTarget = state.clickTarget.get();
        // The click compares handler objects, not the objects hit: pressing a button's label and
        // releasing on its icon still clicks. A drag does not cancel the click unless a handler
        // clears eligibleForClick.
        if (clickTarget && e.eligibleForClick &&
            FindHandler<IPointerClickHandler>(e.pointerCurrentRaycast.gameObject.get()) == clickTarget) {
            e.clickTime = Time::unscaledTime();
            ++e.clickCount;
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        }
        if (e.dragging)
            Execute<IEndDragHandler>(FindHandler<IEndDragHandler>(state.pressHit.get()),
                                     [&](IEndDragHandler& h) { h.OnEndDrag(e); });
        e.dragging = false;
        e.eligibleForClick = false;
        e.pointerPress.Reset();
        e.pointerDrag.Reset();
        state.pressHit.Reset();
        state.upTarget.Reset();
        state.clickTarget.Reset();
    }
}

}  // namespace engine
