/*
 * Waits out the delay in a routine, then has SceneManager load the scene at buildIndex, keeping
 * the async load's handle so that Progress can read it.
 */
#include "platform/content/SceneSwitch.h"

#include "platform/content/Registry.h"

namespace engine {

ENGINE_COMPONENT(SceneSwitch, "SceneSwitch") {
    t.Field("buildIndex", &SceneSwitch::buildIndex)
        .Field("delay", &SceneSwitch::delay)
        .Field("async", &SceneSwitch::async);
}

void SceneSwitch::OnStart() { StartRoutine(Run()); }

Routine SceneSwitch::Run() {
    if (delay > 0) co_await Wait(delay);
    if (async) load_ = SceneManager::LoadSceneAsync(buildIndex);
    else SceneManager::LoadScene(buildIndex);
}

}  // namespace engine
