#pragma once
#include <functional>
#include <vector>

#include "platform/core/Subsystem.h"

namespace engine {

// The stand-ins' asynchronous answers: a call queued now runs at the end of the frame, never inside the call
// that asked for it, as an outside SDK's callback would.
class SdkTasks : public Subsystem {
public:
    static void Later(std::function<void()> call);
    void OnEndFrame() override;

private:
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
