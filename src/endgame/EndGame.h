#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
class Template;
}  // namespace engine
class EndGamePart;
namespace BaseAssets {
class IntList;
}

// The level's block field: its tuning, and at start-up the field laid on the end-game road piece.
class EndGame : public engine::Component {
public:
    static const engine::Ref<EndGame>& Instance() { return instance_; }
    EndGamePart* Part() const { return part_.get(); }

    engine::Template* endGameObject = nullptr;
    int _width = 0;
    glm::vec2 _density{0};
    glm::vec3 _offset{0};
    int _blockHealthIncrease = 0;
    BaseAssets::IntList* _healthList = nullptr;
    // Share of its health a block gains for each completed pass over the level loop, so a replayed
    // template does not stay as easy as its first play while the weapon keeps its upgrades.
    float _loopHealthGrowth = 0;
    engine::Ref<engine::SceneObject> _finishLine;

    int Width() const { return _width; }
    const glm::vec2& Density() const { return _density; }
    const glm::vec3& Offset() const { return _offset; }
    int BlockHealthIncrease() const { return _blockHealthIncrease; }

    // The first road piece of the end-game type gets the field; the finish line moves to its start.
    void CreateEndGame();
    // Entry `index` of the health list; 0 past its end (a list too short for its field).
    int GetHealth(int index) const;
    // `GetHealth(index)` grown by `_loopHealthGrowth` for each of `loops` completed passes, rounded.
    int LoopedHealth(int index, int loops) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<EndGame> instance_;
    engine::Ref<EndGamePart> part_;
};
