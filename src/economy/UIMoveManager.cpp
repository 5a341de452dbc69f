/*
 * Keeps a fixed pool of icon movers and hands them out in turn. OnStart builds the pool, StartMove
 * launches an icon at once or after a delay, and OnUpdate steps the movers. The landing callback
 * travels with the icon and is run by the mover, or directly when the pool is empty.
 */
#include "economy/UIMoveManager.h"

#include "economy/UIMover.h"
#include "platform/content/Registry.h"

ENGINE_COMPONENT(UIMoveManager, "UIMoveManager") {
    t.Field("prefObject", &UIMoveManager::prefObject).Field("count", &UIMoveManager::count);
}

void UIMoveManager::OnCreate() { Instance = this; }

void UIMoveManager::OnDestroy() {
    // A newer manager may already hold the slot, so only its own entry is cleared.
    if (Instance.get() == this) Instance = nullptr;
}

void UIMoveManager::OnStart() {
    movers.clear();
    for (int i = 0; i < count && prefObject; ++i) {
        engine::SceneObject* copy = engine::Instantiate(prefObject);
        UIMover* mover = copy ? copy->GetComponent<UIMover>() : nullptr;
        if (!mover) continue;
        copy->SetActive(false);
        // Init must come before the scale is set to 1 below, because it records the template's own
        // scale for use in flight.
        mover->Init();
        copy->transform().SetParent(&transform(), true);
        copy->transform().SetLocalScale(glm::vec3(1));
        movers.push_back(mover);
    }
}

void UIMoveManager::OnUpdate() {
    for (UIMover* mover : movers) mover->Move();
}

void UIMoveManager::StartMove(const glm::vec3& start, const glm::vec3& end, float duration, float delay,
                              engine::Sprite* icon, std::function<void()> onReached) {
    if (delay == 0) Launch(start, end, duration, icon, std::move(onReached));
    else StartRoutine(LaunchAfter(delay, start, end, duration, icon, std::move(onReached)));
}

void UIMoveManager::Launch(const glm::vec3& start, const glm::vec3& end, float duration, engine::Sprite* icon,
                           std::function<void()> onReached) {
    if (movers.empty()) {  // no icons to fly: land at once
        if (onReached) onReached();
        return;
    }
    // Round robin: with 10 movers the eleventh launch takes the first again, even if it is still
    // flying.
    UIMover* mover = movers[static_cast<size_t>(index % static_cast<int>(movers.size()))];
    ++index;
    mover->StartMove(start, end, duration, icon, std::move(onReached));
}

// Arguments are taken by value because the routine outlives the call that started it; references
// could dangle after the wait.
engine::Routine UIMoveManager::LaunchAfter(float delay, glm::vec3 start, glm::vec3 end, float duration,
                                           engine::Sprite* icon, std::function<void()> onReached) {
    co_await engine::WaitRealtime(delay);
    Launch(start, end, duration, icon, std::move(onReached));
}

std::vector<int> UIMoveManager::SplitValue(int count, int value) {
    std::vector<int> out(static_cast<size_t>(std::max(count, 0)), 0);
    if (count <= 0) return out;
    // The first value % count parts get one more: 10 in 3 parts gives 4, 3, 3.
    for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = value / count + (i < value % count ? 1 : 0);
    return out;
}
