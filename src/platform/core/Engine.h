#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Time.h"

namespace engine {

// The world: scenes, objects, the frame loop and the subsystems. One engine is current at a time.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Runs one frame of `frameSeconds` real time through every phase of the loop.
    void Step(double frameSeconds);
    void StepFrames(int frames, double frameSeconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) Step(frameSeconds);
    }

    // The subsystem of type T, made on first use.
    template <class T> T& System() {
        if (T* found = FindSystem<T>()) return *found;
        auto owned = std::make_unique<T>();  // its constructor may make other systems
        T* raw = owned.get();
        const size_t slot = SystemSlot<T>();
        if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1, nullptr);
        systemsBySlot_[slot] = raw;
        systems_.push_back(std::move(owned));
        return *raw;
    }
    template <class T> T* FindSystem() const {
        const size_t slot = SystemSlot<T>();
        return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
    }

    // Every component of type T in the loaded scenes in hierarchy order.
    template <class T> std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(includeInactive, [&](SceneObject& o) { o.GetComponents(out); });
        return out;
    }
    template <class T> T* FindFirst(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(includeInactive, [&](SceneObject& o) {
            if (!found) found = o.GetComponent<T>();
        });
        return found;
    }
    void ForEachObject(bool includeInactive, const std::function<void(SceneObject&)>& visit) const;
    SceneObject* FindObject(const std::string& name) const;  // first active object of that name
    SceneObject* FindWithTag(const std::string& tag) const;
    size_t ObjectsAlive() const { return objectsAlive_; }

    // Lifecycle plumbing used by SceneObject, Component and the content layer.
    void OnObjectActivated(SceneObject& object);  // effective activation of a subtree root
    void OnObjectDeactivated(SceneObject& object);
    void OnComponentAdded(Component& component);
    void RefreshComponent(Component& component);  // enable state changed
    void RequestDestroy(SceneObject* object, float delay);
    void RequestDestroy(Component* component, float delay);
    void DestroyNow(SceneObject* object);  // immediate, with hooks
    void AttachToWorld(SceneObject& root, Transform* parent, Scene* scene = nullptr);
    void OnReparented(SceneObject& object, Scene* targetScene);
    // Links two objects that are outside every scene (content building); no hooks run.
    static void LinkDetached(SceneObject& child, SceneObject& parent);
    void AddRoot(Scene& scene, SceneObject& root, int index = -1);
    void RemoveRoot(SceneObject& root);
    // Runs OnCreate/OnEnable for a batch of roots that just entered the world, all before any OnStart.
    void ActivateBatch(const std::vector<SceneObject*>& roots);

    // Routines and delayed calls.
    RoutineHandle StartRoutine(Component& host, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& host);
    void AddInvoke(Component& host, const Component::MethodKey& key, Component::MethodCall call, float delay,
                   float rate);
    void CancelInvokes(const Component& host, const Component::MethodKey* key);
    bool HasInvokes(const Component& host, const Component::MethodKey* key) const;
    // Runs `child` under the host of `parent`, which awaits it; false when the parent need not suspend.
    bool StartChildRoutine(Routine::Handle parent, Routine::Handle child);

    // Scenes.
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* CreateScene(const std::string& name, int buildIndex = -1);
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes() const;
    std::vector<std::string>& buildScenes() { return buildScenes_; }
    SceneLoader* sceneLoader() const { return sceneLoader_; }
    void SetSceneLoader(SceneLoader* loader) { sceneLoader_ = loader; }
    void RequestSceneLoad(int buildIndex, std::shared_ptr<AsyncLoad> async);
    Scene* LoadSceneNow(const std::string& path, int buildIndex);
    void UnloadScenes();  // every loaded scene but the persistent one

    // Frame budget for background scene building, in objects per frame.
    int asyncBuildBudget = 200;

private:
    struct RoutineEntry;
    struct InvokeEntry;
    struct PendingLoad;
    enum ListKind { kUpdate = 0, kLate = 1, kFixed = 2 };

    // By index: a phase may make a new subsystem, which joins from the next phase on.
    void ForEachSystem(void (Subsystem::*phase)()) {
        for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].get()->*phase)();
    }
    void RunStarts();
    void RunFixedStep();
    void RunList(ListKind kind);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void CompactLists();
    void ResumeRoutines(RoutineWait::Kind phase);
    bool ReadyToResume(const RoutineEntry& e, RoutineWait::Kind phase) const;
    void Resume(RoutineEntry& e);
    RoutineEntry* FindRoutine(uint64_t id);
    void RunInvokes();
    void DropFinishedInvokes();
    void ProcessDestroys();
    void ProcessSceneLoads();
    void ActivateSubtree(SceneObject& object);
    void MarkActive(SceneObject& object);
    void RunActivationHooks(size_t first);
    void DeactivateSubtree(SceneObject& object);
    void DestroyTree(SceneObject* object);
    void FinishLoad(PendingLoad& load);
    void DestroyAllObjects();
    void ClearScenes(bool includePersistent);
    void DeleteWithoutHooks(SceneObject* root);

    std::vector<std::unique_ptr<Subsystem>> systems_;
    // Each subsystem type gets a slot number the first time it is asked for, so a look-up is an index.
    static size_t NextSystemSlot() {
        static size_t next = 0;
        return next++;
    }
    template <class T> static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    std::vector<Subsystem*> systemsBySlot_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistent_ = nullptr;
    Scene* activeScene_ = nullptr;
    std::vector<std::string> buildScenes_;
    SceneLoader* sceneLoader_ = nullptr;

    std::vector<Component*> lists_[3];
    bool listsDirty_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Component>> startBatch_;  // the batch being started, kept for its capacity
    bool startingBatch_ = false;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct DelayedDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_, spareInvokes_;
    std::deque<std::unique_ptr<PendingLoad>> loads_;
    uint64_t lastRoutineId_ = 0;
    double fixedAccumulator_ = 0;
    size_t objectsAlive_ = 0;
    std::vector<Ref<SceneObject>> activating_;  // objects whose activation hooks are due, reused
    // Stacks reused by the hierarchy walks that run hooks; a walk started from a hook works above its caller's part.
    std::vector<Transform*> childScratch_;
    std::vector<Component*> componentScratch_;
    std::vector<Ref<Component>> componentRefScratch_;
    friend class SceneObject;
};

// Shorthands over the current engine.
template <class T> std::vector<T*> FindAll(bool includeInactive = false) {
    return Engine::Get().FindAll<T>(includeInactive);
}
template <class T> T* FindFirst(bool includeInactive = false) { return Engine::Get().FindFirst<T>(includeInactive); }

}  // namespace engine
