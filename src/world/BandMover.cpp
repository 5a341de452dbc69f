/*
 * Sends the object from its present position to the far end of the band at the band's own speed,
 * using the same CurveMover that can bring it there. Nothing moves if the mover, generator or band
 * is absent.
 */
#include "world/BandMover.h"

#include "economy/CurveMover.h"
#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "world/Band.h"
#include "world/BandGenerator.h"

ENGINE_COMPONENT(BandMover, "BandMover") {}

void BandMover::OnStart() { curveMover = GetComponent<CurveMover>(); }

void BandMover::Move(engine::SceneObject*) {
    // Move can be called before OnStart has looked the mover up.
    if (!curveMover) curveMover = GetComponent<CurveMover>();
    BandGenerator* generator = BandGenerator::Instance.get();
    if (!curveMover || !generator || !Band::Instance) return;
    const glm::vec3 farEnd = generator->offset + engine::kForward * Band::Instance->BandEnd();
    curveMover->StartCurve(&transform(), transform().position(), 0, farEnd, generator->bandSpeed, true, false);
}
