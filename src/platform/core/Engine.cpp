/*
 * Runs the game frame by frame and owns the scenes, component lists, routines, delayed calls and
 * scene loads that a frame works through. Step advances the static clock, then calls hooks and
 * systems in a fixed order; requested destroys and queued loads wait for its end. Activation and
 * destruction can be triggered from inside hooks, so shared lists are walked by index, removals
 * leave empty slots, and scratch stacks are trimmed back to where each caller began. Routines and
 * delayed calls remember their host's life block, which tells whether the host still exists.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace {
Engine* current = nullptr;
// Slack for comparing summed times, so that rounding cannot push an event that is due now into the
// next step or frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// One running coroutine. Entries live in fixed blocks and are reused, so a pointer stays valid
// while the id changes with each use. A done entry still owns its coroutine frame until
// DropFinishedRoutines destroys it.
struct Engine::RoutineEntry {
    uint64_t id = 0;
    uint64_t parent = 0;  // the routine that awaits this one, if any
    Component* host = nullptr;
    std::shared_ptr<LifeBlock> hostLife;
    Routine::Handle handle;
    bool done = false;
    bool running = false;
};

// One delayed call. A positive rate repeats it; other rates make it run once. The frame of its
// creation is kept so that it cannot run within that same frame.
struct Engine::InvokeEntry {
    Component* host = nullptr;
    std::shared_ptr<LifeBlock> hostLife;
    Component::MethodKey key{};
    Component::MethodCall call = nullptr;
    double due = 0;
    double rate = -1;
    int64_t frame = 0;
    bool cancelled = false;
};

// A queued scene load. Its builder stays null until the load reaches the front of the queue.
struct Engine::PendingLoad {
    std::string path;
    int buildIndex = -1;
    std::shared_ptr<AsyncLoad> async;  // null for a load at the end of this frame
    std::unique_ptr<SceneBuilder> builder;
    bool built = false;
};

// The clock is static, so making an engine restarts time for everything that reads it.
void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    maximumDeltaTime_ = 1.0f / 3.0f;
    time_ = unscaledTime_ = fixedTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
    targetFrameRate_ = 60;
}

size_t Engine::NewSystemSlot() {
    // The counter is shared by the whole process and only grows, so no two callers get the same
    // slot.
    static std::atomic<size_t> next{0};
    return next++;
}

Engine::Engine() {
    if (current) Log::Error("A second engine was made while one exists; the newest is current");
    current = this;
    Time::Reset();
    persistent_ = CreateScene("KeepAcrossLoads");
    activeScene_ = CreateScene("Untitled");
}

Engine::~Engine() {
    // Objects go first, while the systems and the current pointer still exist for their hooks.
    // That only marks their routines done; the coroutine frames are freed by the loop below.
    DestroyAllObjects();
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
    routines_.clear();
    invokes_.clear();
    systems_.clear();
    if (current == this) current = nullptr;
}

void Engine::DestroyAllObjects() { ClearScenes(true); }

// Destroys the roots of the loaded scenes (the persistent one only when asked), also the ones that hooks make
// while this runs. Hooks that keep making objects cannot hold it up: after a few passes the rest go without hooks.
void Engine::ClearScenes(bool includePersistent) {
    // Passes 0 to 7 run hooks; pass 8 deletes whatever is left without them and ends the loop. A
    // pass that finds no roots ends it sooner.
    constexpr int kPasses = 8;
    for (int pass = 0;; ++pass) {
        bool any = false;
        for (size_t i = 0; i < scenes_.size(); ++i) {
            Scene& scene = *scenes_[i];
            if ((&scene == persistent_ && !includePersistent) || scene.roots_.empty()) continue;
            any = true;
            // Destroying a root erases it from scene.roots_, so the loops go over a copy.
            auto roots = scene.roots_;
            if (pass == kPasses) {
                Log::Err("Objects kept being made while scene '", scene.name(), "' was cleared; removed without hooks");
                for (SceneObject* root : roots) DeleteWithoutHooks(root);
            } else {
                for (SceneObject* root : roots) DestroyTree(root);
            }
        }
        if (!any || pass == kPasses) return;
    }
}

void Engine::DeleteWithoutHooks(SceneObject* root) {
    std::vector<Component*> all;
    root->GetComponentsInChildren(true, all);
    // The update lists, routines and delayed calls hold raw component pointers, so they must let
    // go of each component before the delete.
    for (Component* c : all) {
        RemoveFromLists(*c);
        StopRoutinesOf(*c);
        CancelInvokes(*c, nullptr);
    }
    RemoveRoot(*root);
    delete root;
}

Engine& Engine::Get() {
    if (!current) {
        Log::Error("No engine exists; making one");
        static Engine fallback;
    }
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

// ---------------------------------------------------------------- frame loop

void Engine::Step(double frameSeconds) {
    if (frameSeconds < 0) frameSeconds = 0;
    Time::unscaledDeltaTime_ = static_cast<float>(frameSeconds);
    Time::unscaledTime_ += frameSeconds;
    // The cap comes before the time scale. A 1 second frame at scale 2 advances game time by 2/3
    // of a second, while unscaled time advances by the full second. This also bounds the number of
    // fixed steps after a long stall.
    const double capped = std::min(frameSeconds, static_cast<double>(Time::maximumDeltaTime_));
    const double scaled = capped * Time::timeScale_;
    Time::deltaTime_ = static_cast<float>(scaled);
    Time::time_ += scaled;
    Time::frameCount_++;

    ForEachSystem(&Subsystem::OnInput);

    RunStarts();  // components enabled since the last frame start before their first fixed step
    fixedAccumulator_ += scaled;
    const double fixed = Time::fixedDeltaTime_;
    // The remainder carries over. With 0.02 steps, a 0.05 frame runs two and leaves 0.01; the next
    // 0.05 frame then runs three. A fixed step of zero or less would never drain the accumulator,
    // so it runs none.
    while (fixed > 0 && fixedAccumulator_ + kTimeEpsilon >= fixed) {
        fixedAccumulator_ -= fixed;
        RunFixedStep();
    }

    ForEachSystem(&Subsystem::OnPointer);
    // Components enabled by fixed steps or pointer handling get their OnStart before this frame's
    // updates.
    RunStarts();
    RunList(kUpdate);
    // None stands for the ordinary phase, which serves waits on time, frames, predicates and child
    // routines.
    ResumeRoutines(RoutineWait::Kind::None);
    RunInvokes();
    ForEachSystem(&Subsystem::OnAnimate);
    RunList(kLate);
    ForEachSystem(&Subsystem::OnRender);
    ResumeRoutines(RoutineWait::Kind::EndOfFrame);
    // Destroys come before loads, so a load replaces scenes whose pending objects are already
    // gone. Compaction follows both because both can empty list slots.
    ProcessDestroys();
    ProcessSceneLoads();
    CompactLists();
    ForEachSystem(&Subsystem::OnEndFrame);
}

void Engine::RunFixedStep() {
    Time::fixedTime_ += Time::fixedDeltaTime_;
    // The flag covers the whole step, systems and resumed routines included, and drops before any
    // other phase runs.
    Time::inFixedStep_ = true;
    ForEachSystem(&Subsystem::OnFixedStepBegin);
    RunList(kFixed);
    ForEachSystem(&Subsystem::OnFixedStep);
    ResumeRoutines(RoutineWait::Kind::FixedStep);
    Time::inFixedStep_ = false;
}

void Engine::RunStarts() {
    if (startingBatch_) return;  // called from an OnStart: the loop below takes the new ones
    startingBatch_ = true;
    while (!startQueue_.empty()) {
        // Swapping leaves the queue free to take components enabled by an OnStart, without
        // disturbing the batch being walked. The outer loop then starts those in the same call.
        startBatch_.swap(startQueue_);
        for (auto& ref : startBatch_) {
            Component* c = ref.get();
            // A component can die or be disabled while queued. One that was disabled and enabled
            // again before its start is queued twice; started_ makes the second entry do nothing.
            if (!c || c->started_ || !c->effectivelyEnabled_ || c->destroyPending_) continue;
            c->started_ = true;
            c->OnStart();
            // Joining the lists only after OnStart keeps updates from coming first, and a
            // component that disabled itself there stays out.
            if (c->effectivelyEnabled_) AddToLists(*c);
        }
        startBatch_.clear();
    }
    startingBatch_ = false;
}

void Engine::RunList(ListKind kind) {
    auto& list = lists_[kind];
    // The size is fixed on entry, so components added by a hook first run in the next pass over
    // this list. Indexing also survives the list growing under the loop.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        switch (kind) {
            case kUpdate: c->OnUpdate(); break;
            case kLate: c->OnLateUpdate(); break;
            case kFixed: c->OnFixedUpdate(); break;
        }
        // The slot still holding c means c is alive and still listed (removal clears the slot). A hook it does
        // not override marks it on this first call; it leaves this list for good.
        if (list[i] != c) continue;
        bool skips = false;
        switch (kind) {
            case kUpdate: skips = c->skipUpdate_; break;
            case kLate: skips = c->skipLateUpdate_; break;
            case kFixed: skips = c->skipFixedUpdate_; break;
        }
        if (skips) {
            list[i] = nullptr;
            c->listSlot_[kind] = -1;
            listsDirty_ = true;
        }
    }
}

// Each component stores its slot in every list, which makes removal a direct write. A slot of 0 or
// more means it is already listed, so a repeated call cannot add it twice.
void Engine::AddToLists(Component& c) {
    const bool wanted[3] = {!c.skipUpdate_, !c.skipLateUpdate_, !c.skipFixedUpdate_};
    for (int k = 0; k < 3; ++k) {
        if (!wanted[k] || c.listSlot_[k] >= 0) continue;
        c.listSlot_[k] = static_cast<int>(lists_[k].size());
        lists_[k].push_back(&c);
    }
}

void Engine::RemoveFromLists(Component& c) {
    for (int k = 0; k < 3; ++k) {
        if (c.listSlot_[k] < 0) continue;
        // The slot is emptied, not erased: erasing would shift later entries under a running
        // RunList and make their stored slots wrong.
        lists_[k][static_cast<size_t>(c.listSlot_[k])] = nullptr;
        c.listSlot_[k] = -1;
        listsDirty_ = true;
    }
}

// Moves entries, so it must not run while RunList is walking a list; Step calls it after all of
// them. Order is kept: in [A, null, C], C moves from slot 2 to slot 1 and its stored slot is
// updated.
void Engine::CompactLists() {
    if (!listsDirty_) return;
    for (int k = 0; k < 3; ++k) {
        auto& list = lists_[k];
        size_t out = 0;
        for (Component* c : list) {
            if (!c) continue;
            c->listSlot_[k] = static_cast<int>(out);
            list[out++] = c;
        }
        list.resize(out);
    }
    listsDirty_ = false;
}

// ---------------------------------------------------------------- activation

void Engine::OnComponentAdded(Component& c) {
    // On an inactive object even OnCreate waits; RunActivationHooks calls it when the object first
    // becomes active.
    if (!c.owner_->activeInHierarchy_) return;
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    RefreshComponent(c);
}

// Brings a component's effective state in line with its own flag, its creation, a pending destroy
// and its object's activity. Hooks run only when that state changes, so repeated calls are
// harmless to the counts of OnEnable and OnDisable.
void Engine::RefreshComponent(Component& c) {
    const bool should = c.enabled_ && c.created_ && !c.destroyPending_ && c.owner_->activeInHierarchy_;
    if (should && !c.effectivelyEnabled_) {
        // The state is set before the hook, so a nested refresh from OnEnable sees the component
        // as enabled and does not call OnEnable again.
        c.effectivelyEnabled_ = true;
        c.OnEnable();
        if (!c.effectivelyEnabled_) return;  // disabled again inside OnEnable
        // OnStart runs once in a component's life, so one that has had it rejoins the lists at
        // once; the others wait for RunStarts.
        if (c.started_) AddToLists(c);
        else startQueue_.emplace_back(&c);
    } else if (!should && c.effectivelyEnabled_) {
        c.effectivelyEnabled_ = false;
        RemoveFromLists(c);
        c.OnDisable();
    }
}

void Engine::ActivateSubtree(SceneObject& object) {
    // activating_ works as a stack shared by nested activations. Each caller handles the entries
    // from its own start index and trims the list back to it.
    const size_t first = activating_.size();
    MarkActive(object);
    RunActivationHooks(first);
}

// Flags the subtree active as far as the objects' own flags allow, before any hook runs, so that every hook of
// the activation sees the whole subtree (and the whole scene, on a load) already active.
void Engine::MarkActive(SceneObject& object) {
    object.activeInHierarchy_ = true;
    activating_.emplace_back(&object);
    for (Transform* child : object.transform_.children_) {
        SceneObject& o = child->gameObject();
        if (o.activeSelf_ && !o.activeInHierarchy_) MarkActive(o);
    }
}

// OnCreate/OnEnable for the objects marked since `first`, in hierarchy order. Hooks may activate more objects
// (which run their own batch further down the list) or deactivate and destroy these.
void Engine::RunActivationHooks(size_t first) {
    const size_t end = activating_.size();
    for (size_t i = first; i < end; ++i) {
        // The object and its component list are read afresh on each turn, because the previous
        // hook may have deactivated or destroyed the object or changed its components.
        for (size_t k = 0;; ++k) {
            SceneObject* o = activating_[i].get();
            if (!o || !o->activeInHierarchy_ || k >= o->components_.size()) break;
            Component& c = *o->components_[k];
            if (c.destroyPending_) continue;
            if (!c.created_) {
                c.created_ = true;
                c.OnCreate();
                if (!activating_[i]) break;  // its object was destroyed outright
            }
            RefreshComponent(c);
        }
    }
    activating_.resize(first);
}

void Engine::DeactivateSubtree(SceneObject& object) {
    // The flag drops before the hooks, since RefreshComponent reads it to decide that the
    // components must be disabled.
    object.activeInHierarchy_ = false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        RefreshComponent(c);
        // RefreshComponent does not stop routines, so deactivation does it here. Delayed calls are
        // left in place and can still run on an inactive object.
        StopRoutinesOf(c);
    }
    // The hooks may change the children, so the walk goes over the list as it was.
    const size_t first = childScratch_.size();
    const auto& children = object.transform_.children_;
    childScratch_.insert(childScratch_.end(), children.begin(), children.end());
    const size_t end = childScratch_.size();
    // Nested calls push onto the same scratch list and may move its storage, so entries are read
    // by index within this call's own range.
    for (size_t i = first; i < end; ++i) {
        SceneObject& o = childScratch_[i]->gameObject();
        if (o.activeInHierarchy_) DeactivateSubtree(o);
    }
    childScratch_.resize(first);
}

void Engine::OnObjectActivated(SceneObject& object) { ActivateSubtree(object); }
void Engine::OnObjectDeactivated(SceneObject& object) { DeactivateSubtree(object); }

// Marks all eligible roots before running hooks for any, so the first root's OnCreate already sees
// the last root active. Null entries, roots outside the world, those already active, those off by
// their own flag and those under an inactive parent are skipped.
void Engine::ActivateBatch(const std::vector<SceneObject*>& roots) {
    const size_t first = activating_.size();
    for (SceneObject* o : roots) {
        if (!o || !o->inWorld() || o->activeInHierarchy_ || !o->activeSelf_) continue;
        const Transform* parent = o->transform_.parent_;
        if (parent && !parent->gameObject().activeInHierarchy_) continue;
        MarkActive(*o);
    }
    RunActivationHooks(first);
}

namespace {
void SetSceneRecursive(SceneObject& object, Scene* scene, auto& setter) {
    setter(object, scene);
    for (Transform* child : object.transform().children()) SetSceneRecursive(child->gameObject(), scene, setter);
}
}  // namespace

// A negative index, or one beyond the size, appends. The root must not be in a root list already,
// as no duplicate check is made here.
void Engine::AddRoot(Scene& scene, SceneObject& root, int index) {
    auto& roots = scene.roots_;
    if (index < 0 || index > static_cast<int>(roots.size())) roots.push_back(&root);
    else roots.insert(roots.begin() + index, &root);
    auto setter = [](SceneObject& o, Scene* s) { o.scene_ = s; };
    SetSceneRecursive(root, &scene, setter);
}

void Engine::RemoveRoot(SceneObject& root) {
    if (!root.scene_) return;
    auto& roots = root.scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), &root), roots.end());
}

// A parent decides the scene, and the scene argument counts only for roots; a null scene then
// means the active one. Scene pointers are set throughout the subtree before activation, so hooks
// find them in place.
void Engine::AttachToWorld(SceneObject& root, Transform* parent, Scene* scene) {
    if (parent) {
        root.transform_.AttachTo(parent);
        auto setter = [](SceneObject& o, Scene* s) { o.scene_ = s; };
        SetSceneRecursive(root, parent->gameObject().scene_, setter);
        if (!root.scene_) return;  // under a template prototype: stays outside the world
        if (root.activeSelf_ && parent->gameObject().activeInHierarchy_) ActivateSubtree(root);
    } else {
        AddRoot(scene ? *scene : *activeScene_, root);
        if (root.activeSelf_) ActivateSubtree(root);
    }
}

// Runs after the transform's parent has changed. It first fixes scene membership, then activity,
// and last tells the components, so OnTransformParentChanged sees the final state.
void Engine::OnReparented(SceneObject& object, Scene* targetScene) {
    Transform* parent = object.transform_.parent_;
    if (!parent && targetScene) AddRoot(*targetScene, object);
    else if (parent) {
        auto setter = [](SceneObject& o, Scene* s) { o.scene_ = s; };
        SetSceneRecursive(object, parent->gameObject().scene_, setter);
    }
    // A root has no parent to ask, so belonging to a scene counts as having an active parent.
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : object.scene_ != nullptr;
    const bool shouldBeActive = object.activeSelf_ && parentActive && object.scene_;
    if (shouldBeActive && !object.activeInHierarchy_) ActivateSubtree(object);
    else if (!shouldBeActive && object.activeInHierarchy_) DeactivateSubtree(object);
    const size_t first = componentRefScratch_.size();
    componentScratch_.clear();
    object.GetComponentsInChildren(true, componentScratch_);
    // Hooks may destroy components or reparent other objects, which clears the raw scratch list.
    // The walk therefore uses references that turn null, in a range of its own.
    componentRefScratch_.insert(componentRefScratch_.end(), componentScratch_.begin(), componentScratch_.end());
    const size_t end = componentRefScratch_.size();
    for (size_t i = first; i < end; ++i)
        if (Component* c = componentRefScratch_[i].get(); c && c->created_) c->OnTransformParentChanged();
    componentRefScratch_.resize(first);
}

void Engine::LinkDetached(SceneObject& child, SceneObject& parent) { child.transform_.AttachTo(&parent.transform_); }

// ---------------------------------------------------------------- destroying

void Engine::RequestDestroy(SceneObject* object, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({object, nullptr, Time::time_ + delay});
        return;
    }
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    destroyObjects_.emplace_back(object);
}

void Engine::RequestDestroy(Component* component, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({nullptr, component, Time::time_ + delay});
        return;
    }
    if (component->destroyPending_) return;
    // The pending flag is not set here, because ProcessDestroys skips components that already
    // carry it and would never remove this one. Repeated requests are filtered there.
    destroyComponents_.emplace_back(component);
}

// The order is OnDisable through deactivation, then OnDestroy for created components, then
// unlinking, then the delete. Components are collected after deactivation because its hooks may
// have changed the tree.
void Engine::DestroyTree(SceneObject* object) {
    if (!object || !object->Alive()) return;
    if (object->inWorld() && object->activeInHierarchy_) DeactivateSubtree(*object);
    std::vector<Component*> all;
    object->GetComponentsInChildren(true, all);
    // All components are flagged before the first OnDestroy, so a hook cannot enable a sibling
    // that is about to go.
    for (Component* c : all) {
        c->destroyPending_ = true;
        StopRoutinesOf(*c);
        CancelInvokes(*c, nullptr);
    }
    for (Component* c : all)
        if (c->created_) c->OnDestroy();
    // An OnDestroy hook may already have destroyed this object, in which case the delete below
    // would be a second one.
    if (!object->Alive()) return;
    if (object->transform_.parent_) {
        // The parent's child list holds a raw pointer to this transform, which must go before the
        // object does.
        auto& siblings = object->transform_.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform_), siblings.end());
        object->transform_.parent_ = nullptr;
        ++Transform::hierarchyVersion_;
    } else {
        RemoveRoot(*object);
    }
    delete object;
}

void Engine::DestroyNow(SceneObject* object) { DestroyTree(object); }

void Engine::ProcessDestroys() {
    // Requests that have come due join the immediate queues and are carried out below in this same
    // call. Entries whose target has died in the meantime are dropped early.
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (Time::time_ + kTimeEpsilon >= it->at) {
            if (it->object) RequestDestroy(it->object.get(), 0);
            if (it->component) RequestDestroy(it->component.get(), 0);
            it = delayedDestroys_.erase(it);
        } else if (!it->object && !it->component) {
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDisable and OnDestroy may request more destroys. The queues are moved out first, so new
    // requests land in empty ones and the loop repeats until none are left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c || c->destroyPending_) continue;
            c->destroyPending_ = true;
            // With the pending flag set this can only disable, so OnDisable comes before
            // OnDestroy. Erasing the owner's entry afterwards frees the component.
            RefreshComponent(*c);
            StopRoutinesOf(*c);
            CancelInvokes(*c, nullptr);
            if (c->created_) c->OnDestroy();
            auto& list = c->owner_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) DestroyTree(ref.get());
    }
    // Routines and delayed calls of destroyed hosts go now, so no dead host is ever resumed.
    for (auto& e : invokes_)
        if (!e->hostLife->object) e->cancelled = true;
    DropFinishedInvokes();
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineHandle Engine::StartRoutine(Component& host, Routine routine) {
    if (!host.owner_ || !host.owner_->activeInHierarchy_) {
        Log::Warn("Routine not started: '", host.owner_ ? host.owner_->name() : std::string("?"), "' is inactive");
        return {};
    }
    // Release passes ownership of the coroutine frame to the entry; an inactive host returns
    // before that point and leaves it with the argument.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    RoutineEntry* entry = NewRoutineEntry();
    entry->id = ++lastRoutineId_;
    entry->host = &host;
    entry->hostLife = host.Life();
    entry->handle = h;
    h.promise().id = entry->id;
    // The entry is listed before its first run, because that run may await a child and
    // StartChildRoutine must find the parent by id.
    routines_.push_back(entry);
    // The routine runs at once up to its first wait. Even if it ends here the entry stays
    // readable, since entries are recycled only in DropFinishedRoutines.
    Resume(*entry);
    return RoutineHandle{entry->id};
}

// Runs the child at once under the parent's host. True keeps the parent suspended; false lets it
// continue. Without a parent entry the child is destroyed unrun.
bool Engine::StartChildRoutine(Routine::Handle parent, Routine::Handle child) {
    RoutineEntry* parentEntry = FindRoutine(parent.promise().id);
    if (!parentEntry) {
        child.destroy();
        return false;
    }
    RoutineEntry* entry = NewRoutineEntry();
    entry->id = ++lastRoutineId_;
    entry->parent = parentEntry->id;
    entry->host = parentEntry->host;
    entry->hostLife = parentEntry->hostLife;
    entry->handle = child;
    child.promise().id = entry->id;
    RoutineWait& wait = parent.promise().wait;
    // The parent's wait is recorded before the child runs, so stopping the parent from inside the
    // child also reaches the child.
    wait.kind = RoutineWait::Kind::Child;
    wait.frame = Time::frameCount_;
    wait.child = entry->id;
    routines_.push_back(entry);
    Resume(*entry);
    // A child that ended without waiting lets the parent go straight on; a stopped parent halts here.
    return !entry->handle.done() || parentEntry->done;
}

Engine::RoutineEntry* Engine::FindRoutine(uint64_t id) {
    for (auto& e : routines_)
        if (e->id == id) return e;
    return nullptr;
}

void Engine::Resume(RoutineEntry& e) {
    e.running = true;
    // The old wait is cleared first; the coroutine sets a new one when it next suspends.
    e.handle.promise().wait = RoutineWait{};
    e.handle.resume();
    e.running = false;
    if (!e.handle.done()) return;
    e.done = true;
    // The parent goes on at once, as if the child's code were its own, so nested waits do not drift a frame.
    RoutineEntry* parent = e.parent ? FindRoutine(e.parent) : nullptr;
    // A running parent is still inside StartChildRoutine, whose return value lets it go on;
    // resuming it here would enter the same coroutine twice.
    if (!parent || parent->done || parent->running || !parent->hostLife->object) return;
    const RoutineWait& w = parent->handle.promise().wait;
    // The parent may have moved on to another wait, so both the kind and the child id must match.
    if (w.kind == RoutineWait::Kind::Child && w.child == e.id) Resume(*parent);
}

bool Engine::ReadyToResume(const RoutineEntry& e, RoutineWait::Kind phase) const {
    const RoutineWait& w = e.handle.promise().wait;
    using K = RoutineWait::Kind;
    // Fixed-step and end-of-frame waits are served only in their own phases and do not look at the
    // frame number.
    if (phase == K::FixedStep) return w.kind == K::FixedStep;
    if (phase == K::EndOfFrame) return w.kind == K::EndOfFrame;
    if (w.kind == K::Child) {
        // A child whose entry is gone has finished and been recycled, which counts as done.
        for (auto& other : routines_)
            if (other->id == w.child) return other->done;
        return true;
    }
    // The remaining waits never end in the frame they began: one recorded in frame 10 is first
    // tested in frame 11, even if its time has already passed.
    if (Time::frameCount_ <= w.frame) return false;
    switch (w.kind) {
        case K::Seconds: return Time::time_ + kTimeEpsilon >= w.until;
        case K::RealSeconds: return Time::unscaledTime_ + kTimeEpsilon >= w.until;
        case K::NextFrame: return true;
        case K::Until: return !w.predicate || w.predicate();
        default: return false;
    }
}

void Engine::ResumeRoutines(RoutineWait::Kind phase) {
    // The size is read again each turn, so routines started during the pass are looked at too.
    // Entry blocks never move, so the reference outlives growth of routines_.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& e = *routines_[i];
        if (e.done || e.running) continue;
        if (!e.hostLife->object) {
            e.done = true;
            continue;
        }
        if (ReadyToResume(e, phase)) Resume(e);
    }
    DropFinishedRoutines();
}

// Finished entries go to the spares in place, keeping the order of the rest.
void Engine::DropFinishedRoutines() {
    size_t kept = 0;
    for (RoutineEntry* e : routines_) {
        // A stopped routine that is still executing is kept, because a coroutine may be destroyed
        // only while suspended.
        if (!e->done || e->running) {
            routines_[kept++] = e;
            continue;
        }
        e->handle.destroy();
        *e = RoutineEntry{};
        spareRoutines_.push_back(e);
    }
    routines_.resize(kept);
}

// Entries come in blocks that double with the number made so far; the lists get room for all of them at once,
// so starting routines stops reaching the heap once the game has run its busiest moment. The first block holds
// more routines than a level runs at once, so play itself never grows it.
Engine::RoutineEntry* Engine::NewRoutineEntry() {
    if (spareRoutines_.empty()) {
        constexpr size_t kFirstBlock = 256;
        // Blocks of 256, 256, 512 and 1024 bring the total to 256, 512, 1024 and 2048.
        const size_t count = std::max(kFirstBlock, routineEntriesMade_);
        routineBlocks_.push_back(std::make_unique<RoutineEntry[]>(count));
        routineEntriesMade_ += count;
        routines_.reserve(routineEntriesMade_);
        spareRoutines_.reserve(routineEntriesMade_);
        for (size_t i = count; i > 0; --i) spareRoutines_.push_back(&routineBlocks_.back()[i - 1]);
    }
    RoutineEntry* e = spareRoutines_.back();
    spareRoutines_.pop_back();
    return e;
}

// Only marks the routine; its frame is destroyed later. Stopping goes down the chain of awaited
// children but not up: a parent waiting on the stopped routine finds it done and continues in a
// later ordinary phase.
void Engine::StopRoutine(RoutineHandle handle) {
    for (auto& e : routines_) {
        if (e->id != handle.id || e->done) continue;
        e->done = true;
        const RoutineWait& w = e->handle.promise().wait;
        if (w.kind == RoutineWait::Kind::Child) StopRoutine(RoutineHandle{w.child});
        return;
    }
}

void Engine::StopRoutinesOf(const Component& host) {
    // Awaited children take their parent's host, so this comparison catches them as well.
    for (auto& e : routines_)
        if (e->host == &host) e->done = true;
}

void Engine::AddInvoke(Component& host, const Component::MethodKey& key, Component::MethodCall call, float delay,
                       float rate) {
    std::unique_ptr<InvokeEntry> e;
    if (spareInvokes_.empty()) {
        e = std::make_unique<InvokeEntry>();
    } else {
        e = std::move(spareInvokes_.back());
        spareInvokes_.pop_back();
        *e = InvokeEntry{};
    }
    e->host = &host;
    e->hostLife = host.Life();
    e->key = key;
    e->call = call;
    // A negative delay counts as zero, and the recorded frame still holds the call back until the
    // next frame.
    e->due = Time::time_ + std::max(delay, 0.0f);
    e->rate = rate;
    e->frame = Time::frameCount_;
    invokes_.push_back(std::move(e));
}

void Engine::CancelInvokes(const Component& host, const Component::MethodKey* key) {
    // A null key matches all of the host's calls.
    for (auto& e : invokes_)
        if (e->host == &host && (!key || e->key == *key)) e->cancelled = true;
}

bool Engine::HasInvokes(const Component& host, const Component::MethodKey* key) const {
    for (auto& e : invokes_)
        if (!e->cancelled && e->host == &host && (!key || e->key == *key)) return true;
    return false;
}

void Engine::RunInvokes() {
    // Calls added during this loop lie beyond n and wait for a later frame. The entries are
    // separate heap objects, so e stays valid if the list grows.
    const size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        InvokeEntry& e = *invokes_[i];
        if (e.cancelled || !e.hostLife->object) continue;
        if (Time::frameCount_ <= e.frame || Time::time_ + kTimeEpsilon < e.due) continue;
        // The due time moves by the rate, not from the current time, so repeats do not drift.
        // There is at most one call per frame: due at 1.0 with rate 0.1, at time 1.35 it runs once
        // and is next due at 1.1, which the next frame catches.
        if (e.rate > 0) e.due += e.rate;
        else e.cancelled = true;
        // The entry is updated before the call, so the method can cancel its own repeats or
        // schedule itself again, and a one-time call no longer counts in HasInvokes.
        e.call(*e.host, e.key);
    }
    DropFinishedInvokes();
}

// Finished entries are kept for the next calls, so a delayed call allocates nothing once the game runs.
void Engine::DropFinishedInvokes() {
    for (auto& e : invokes_) {
        if (!e->cancelled) continue;
        // Spares release the life block, so idle entries do not keep it allocated. The moved-out
        // pointers are null and are erased together after the loop.
        e->hostLife.reset();
        spareInvokes_.push_back(std::move(e));
    }
    std::erase(invokes_, nullptr);
}

// ---------------------------------------------------------------- scenes and look-ups

Scene* Engine::CreateScene(const std::string& name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex));
    return scenes_.back().get();
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s.get() != persistent_) out.push_back(s.get());
    // The persistent scene comes last, so searches prefer a match in the other scenes.
    out.push_back(persistent_);
    return out;
}

// Visits parents before children. An inactive object hides its whole subtree unless inactive ones
// are included. The visitor must not add or remove roots or children, since the walk iterates over
// those lists directly.
void Engine::ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        if (!includeInactive && !o.activeInHierarchy_) return;
        visit(o);
        for (Transform* child : o.transform_.children_) walk(child->gameObject());
    };
    for (Scene* scene : loadedScenes())
        for (SceneObject* root : scene->roots_) walk(*root);
}

SceneObject* Engine::FindObject(const std::string& name) const {
    SceneObject* found = nullptr;
    ForEachObject(false, [&](SceneObject& o) {
        // The walk cannot stop early, so the test on found keeps the first match in hierarchy
        // order.
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

SceneObject* Engine::FindWithTag(const std::string& tag) const {
    SceneObject* found = nullptr;
    ForEachObject(false, [&](SceneObject& o) {
        if (!found && o.CompareTag(tag)) found = &o;
    });
    return found;
}

void Engine::RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncLoad> async) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        Log::Err("Scene build index ", buildIndex, " is not in the build (", buildScenes_.size(), " scenes)");
        // Marking the failed request done as well releases callers that wait on isDone.
        if (async) async->failed = async->isDone = true;
        return;
    }
    auto load = std::make_unique<PendingLoad>();
    load->path = buildScenes_[static_cast<size_t>(buildIndex)];
    load->buildIndex = buildIndex;
    load->async = std::move(async);
    loads_.push_back(std::move(load));
}

// Loads are handled strictly in order. An asynchronous load at the front that is still building,
// or not yet allowed to activate, holds back all those behind it, immediate ones included.
void Engine::ProcessSceneLoads() {
    while (!loads_.empty()) {
        PendingLoad& load = *loads_.front();
        if (!load.builder) {
            if (!sceneLoader_) {
                Log::Error("No scene loader is set");
                return;
            }
            load.builder = sceneLoader_->Begin(load.path);
            if (!load.builder) {
                if (load.async) load.async->failed = load.async->isDone = true;
                loads_.pop_front();
                continue;
            }
        }
        if (!load.async) {
            // A load without an async handle is built to completion within this frame, with a very
            // large budget per step.
            while (load.builder->Step(1 << 30) < 1.0f) {}
            FinishLoad(load);
            loads_.pop_front();
            continue;
        }
        if (!load.built) {
            const float done = load.builder->Step(asyncBuildBudget);
            // Building fills the first 0.9 of the progress: half built reads 0.45. It stays at 0.9
            // until activation is allowed and jumps to 1 once the scene is in place.
            load.async->progress = 0.9f * done;
            load.built = done >= 1.0f;
        }
        if (!load.built || !load.async->allowSceneActivation) return;
        FinishLoad(load);
        load.async->progress = 1;
        // Set after FinishLoad, so whoever sees isDone finds the new scene active and its OnCreate
        // and OnEnable hooks already run.
        load.async->isDone = true;
        loads_.pop_front();
    }
}

void Engine::UnloadScenes() {
    // Systems hear of the unload while the old objects still exist. Afterwards no scene is active
    // until the caller sets one.
    ForEachSystem(&Subsystem::OnSceneUnloading);
    ClearScenes(false);
    std::erase_if(scenes_, [this](auto& s) { return s.get() != persistent_; });
    activeScene_ = nullptr;
}

void Engine::FinishLoad(PendingLoad& load) {
    UnloadScenes();
    const std::string name = std::filesystem::path(load.path).stem().string();
    Scene* scene = CreateScene(name, load.buildIndex);
    // The new scene becomes active before any hook runs, so parentless objects made by those hooks
    // land in it. All roots are added before ActivateBatch, which lets each hook see the complete
    // scene.
    activeScene_ = scene;
    auto roots = load.builder->TakeRoots();
    for (SceneObject* root : roots) AddRoot(*scene, *root);
    ActivateBatch(roots);
}

// Bypasses the load queue and replaces the scenes before returning, so pointers to their objects
// are dead afterwards. If the loader gives no builder, the present scenes stay untouched, since
// unloading happens only in FinishLoad.
Scene* Engine::LoadSceneNow(const std::string& path, int buildIndex) {
    if (!sceneLoader_) {
        Log::Error("No scene loader is set");
        return nullptr;
    }
    PendingLoad load;
    load.path = path;
    load.buildIndex = buildIndex;
    load.builder = sceneLoader_->Begin(path);
    if (!load.builder) return nullptr;
    while (load.builder->Step(1 << 30) < 1.0f) {}
    FinishLoad(load);
    return activeScene_;
}

}  // namespace engine
