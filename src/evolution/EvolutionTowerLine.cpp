/*
 * Holds one tower line in its squeeze pose and takes it apart when it breaks. OnCreate gathers the
 * bullets and decorative pieces from the children; Break sets `breaked`, which stops further
 * squeezing, and passes both lists to ReleaseTowerPart, a free function so that other tower parts
 * can break the same way.
 */
#include "evolution/EvolutionTowerLine.h"

#include "evolution/EvolutionBullet.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "world/DisappearAfter.h"

ENGINE_COMPONENT(EvolutionTowerLine, "EvolutionTowerLine") { t.Method("Break", &EvolutionTowerLine::Break); }

namespace {
constexpr float kFirstFlyDelay = 1;
constexpr float kFlyDelayStep = 0.2f;
constexpr float kPieceDelay = 1;
constexpr float kPieceShrinkTime = 0.2f;
}  // namespace

void ReleaseTowerPart(engine::SceneObject& part, const std::vector<engine::Ref<EvolutionBullet>>& bullets,
                      const std::vector<engine::Ref<DisappearAfter>>& disappearAfters) {
    // The delay follows the index, so a bullet that is gone leaves a gap and the others keep their
    // times.
    for (size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i]) bullets[i]->Collect(kFirstFlyDelay + kFlyDelayStep * static_cast<float>(i));
    for (const engine::Ref<DisappearAfter>& piece : disappearAfters) {
        if (!piece) continue;
        // Pieces are detached before the part is deactivated below; as its children they would
        // vanish with it instead of shrinking.
        piece->transform().SetParent(nullptr, true);
        piece->Run(kPieceDelay, kPieceShrinkTime);
    }
    part.SetActive(false);
}

void EvolutionTowerLine::OnCreate() {
    for (EvolutionBullet* bullet : GetComponentsInChildren<EvolutionBullet>()) evolutionBullets.emplace_back(bullet);
    for (DisappearAfter* piece : GetComponentsInChildren<DisappearAfter>()) disappearAfters.emplace_back(piece);
    animator = GetComponent<engine::Animator>();
    // An animator on the line itself takes precedence over one on a child.
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
}

void EvolutionTowerLine::SetAnimation(float perc) {
    if (breaked || !animator) return;
    animator->Play("Squeeze", 0, perc);
}

void EvolutionTowerLine::Break() {
    breaked = true;
    ReleaseTowerPart(gameObject(), evolutionBullets, disappearAfters);
}
