#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class HealthScript;

// Clears an evolution source off the road so the runner never runs through a spent or passed frame: when
// it breaks, its health text goes at once and after `delay` it sinks `depth` units into the road over
// `sinkTime` seconds and hides; a source still standing when the runner comes within `passDistance` of it
// sinks at once, whatever it still holds.
class EvolutionSourceSink : public engine::Component {
public:
    float delay = 0.6f;
    float depth = 5;
    float sinkTime = 0.5f;
    float passDistance = 0;  // 0: only a broken source sinks
    engine::Ref<HealthScript> healthScript;
    bool sinking = false;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnDead();
    void StartSinking(float after);
    engine::Routine Sink(float after);
};
