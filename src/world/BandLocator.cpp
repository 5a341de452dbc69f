/*
 * Flies an object onto the band and then hands it to its BandMover. Locate starts a curve to a
 * point beside the object, and the curve's callback first runs the caller's action and then starts
 * the ride. DelayedLocate does the same after a wait, taking the start position only when the wait
 * is over.
 */
#include "world/BandLocator.h"

#include "economy/CurveMover.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "util/Utils.h"
#include "world/Band.h"
#include "world/BandGenerator.h"
#include "world/BandMover.h"

ENGINE_COMPONENT(BandLocator, "BandLocator") {
    t.Field("flyHeight", &BandLocator::flyHeight)
        .Field("flySpeed", &BandLocator::flySpeed)
        .Field("offset", &BandLocator::offset);
}

void BandLocator::OnCreate() { FindMovers(); }

void BandLocator::FindMovers() {
    // Also called from Locate, so movers that are assigned or already found are kept.
    if (!curveMover) curveMover = GetComponent<CurveMover>();
    if (!bandMover) bandMover = GetComponent<BandMover>();
}

void BandLocator::Locate(std::function<void(engine::SceneObject*)> onReach) {
    FindMovers();
    // Physics must not pull the object off the curve while the mover sets its position.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    BandGenerator* generator = Band::Instance ? Band::Instance->Generator() : nullptr;
    // Without a curve mover or a started band there is no flight, and onReach is never called.
    if (!curveMover || !generator) return;
    const glm::vec3 position = transform().position();
    // Only z survives from the object's position: from (3, 1, 20) with a band offset of (-4, 0.5,
    // 0) and no own offset, the target is (-4, 0.5, 20).
    const glm::vec3 target = Utils::SetAxis(Utils::SetAxis(position, 'x', 0), 'y', 0) + generator->offset + offset;
    engine::Ref<BandMover> mover = bandMover;
    curveMover->StartCurve(&transform(), position, flyHeight, target, flySpeed, true, false,
                           [onReach = std::move(onReach), mover](engine::SceneObject* reached) {
                               if (onReach) onReach(reached);
                               if (mover) mover->Move(reached);
                           });
}

void BandLocator::DelayedLocate(float delay, std::function<void(engine::SceneObject*)> onReach) {
    StartRoutine(LocateAfter(delay, std::move(onReach)));
}

engine::Routine BandLocator::LocateAfter(float delay, std::function<void(engine::SceneObject*)> onReach) {
    co_await engine::Wait(delay);
    Locate(std::move(onReach));
}
