/*
 * Flies a queue of legs one after another. Fly copies the legs into `usingData`, StartLeg launches
 * the arc of the front entry, and the end of that arc calls FlyNextTarget, which runs the leg's
 * action, drops the entry and starts the next one or finishes. OnUpdate reads the same front entry
 * for turning and scaling, so the current leg must stay at the front until its arc has ended.
 */
#include "ammo/FlyToTargetList.h"

#include "ammo/FlyToTarget.h"
#include "economy/CurveMover.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"

ENGINE_RECORD(FlyToTargetList::FlyData, "FlyData") {
    t.Field("target", &FlyToTargetList::FlyData::target)
        .Field("flyHeight", &FlyToTargetList::FlyData::flyHeight)
        .Field("flySpeed", &FlyToTargetList::FlyData::flySpeed)
        .Field("lookSpeed", &FlyToTargetList::FlyData::lookSpeed)
        .Field("offset", &FlyToTargetList::FlyData::offset)
        .Field("scaleCurve", &FlyToTargetList::FlyData::scaleCurve);
}

ENGINE_COMPONENT(FlyToTargetList, "FlyToTargetList") { t.Field("flyData", &FlyToTargetList::flyData); }

void FlyToTargetList::OnCreate() {
    tr = &transform();
    curveMover = GetComponent<CurveMover>();
}

void FlyToTargetList::Fly(Action onReach) { Fly(flyData, std::move(onReach)); }

void FlyToTargetList::Fly(const std::vector<FlyData>& legs, Action onReach) {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    if (!curveMover) curveMover = GetComponent<CurveMover>();
    if (!tr) tr = &transform();
    // Legs are erased from this copy as they are flown, so `flyData` stays whole for another
    // flight.
    usingData = legs;
    FinishAction = std::move(onReach);
    _startScale = tr->localScale();
    StartLeg();
    upt = true;
}

void FlyToTargetList::StartLeg() {
    if (!curveMover || usingData.empty()) return;
    const FlyData& leg = usingData.front();
    curveMover->StartCurve(true, tr.get(), tr->position(), leg.flyHeight, leg.target.get(), leg.offset, leg.flySpeed,
                           false, false, [this](engine::SceneObject* obj) { FlyNextTarget(obj); });
}

void FlyToTargetList::FlyNextTarget(engine::SceneObject* obj) {
    if (usingData.empty()) return;
    // The action may start another flight of this object, so it is taken out before it runs.
    Action reach = usingData.front().ReachAction;
    if (reach) reach(obj);
    // The action can reach this public queue and empty it, and erasing from an empty vector is
    // undefined.
    if (usingData.empty()) return;
    usingData.erase(usingData.begin());
    if (!usingData.empty()) {
        // Each further leg plays its scale curve from the beginning, yet on the base scale taken
        // in Fly, so scaling does not build up from leg to leg.
        t = 0;
        StartLeg();
        return;
    }
    upt = false;
    if (FinishAction) FinishAction(obj);
}

void FlyToTargetList::OnUpdate() {
    if (!upt || !tr || usingData.empty()) return;
    const FlyData& leg = usingData.front();
    FlyToTarget::Step(*tr, leg.target.get(), leg.flySpeed, leg.lookSpeed, leg.scaleCurve, _startScale, t,
                      _targetRotation);
}
