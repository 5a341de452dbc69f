#pragma once
#include "platform/content/EventList.h"
#include "platform/core/Component.h"

namespace BaseAssets {

// Relays the run notifications to calls bound in content.
class ActionsScript : public engine::Component {
public:
    engine::EventList onStart, onPlay, onEnd, onWin, onLose;
    void OnCreate() override;

private:
    void RelayStart() { onStart.Invoke(); }
    void RelayPlay() { onPlay.Invoke(); }
    void RelayEnd() { onEnd.Invoke(); }
    void RelayWin() { onWin.Invoke(); }
    void RelayLose() { onLose.Invoke(); }
};

}  // namespace BaseAssets
