/*
 * Queues calls on the engine's SdkTasks system and runs them in order at the end of the frame.
 */
#include "platform/sdk/SdkTasks.h"

#include "platform/core/Engine.h"

namespace engine {

void SdkTasks::Later(std::function<void()> call) { Engine::Get().System<SdkTasks>().queue_.push_back(std::move(call)); }

void SdkTasks::OnEndFrame() {
    std::vector<std::function<void()>> due;
    // Swapping first lets a running call queue another without disturbing the loop; the new one
    // waits for the next OnEndFrame.
    due.swap(queue_);
    for (auto& call : due) call();
}

}  // namespace engine
