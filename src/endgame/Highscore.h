#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// The best-score marker: stands on the end-game road at the furthest distance ever reached into the field.
class Highscore : public engine::Component {
public:
    static const engine::Ref<Highscore>& Instance() { return instance_; }

    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Text> scoreText;
    glm::vec3 previousHighScorePosition{0};
    glm::vec3 previousHighScoreRotation{0};

    // Moves the marker to the best score and shows it; `previousScore` changes nothing.
    void Place(bool previousScore);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine PlaceNextFrame();
    static inline engine::Ref<Highscore> instance_;
};
