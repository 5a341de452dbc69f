/*
 * A pool that sends icons from one point to another and reports each landing through a callback.
 * UIMover does the flying.
 */
#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/content/Template.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Sprite;
}

class UIMover;

// Flies pooled coin icons across the interface along bent arcs.
class UIMoveManager : public engine::Component {
public:
    static inline engine::Ref<UIMoveManager> Instance;

    // Without a template the pool stays empty and launches land at once.
    engine::Template* prefObject = nullptr;
    int count = 10;
    // Filled in OnStart; may hold fewer than count, as copies without a UIMover are skipped.
    std::vector<UIMover*> movers;
    // Launches so far; its remainder picks the next mover.
    int index = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void StartMove(const glm::vec3& start, const glm::vec3& end, float duration, float delay = 0,
                   engine::Sprite* icon = nullptr, std::function<void()> onReached = {});
    static std::vector<int> SplitValue(int count, int value);

private:
    void Launch(const glm::vec3& start, const glm::vec3& end, float duration, engine::Sprite* icon,
                std::function<void()> onReached);
    engine::Routine LaunchAfter(float delay, glm::vec3 start, glm::vec3 end, float duration, engine::Sprite* icon,
                                std::function<void()> onReached);
};
