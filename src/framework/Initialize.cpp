/*
 * Makes one object the root that carries BA across scene loads, and connects ActionsScript to five
 * of BA's events. The first Initialize in scene 0 becomes the root, a later one removes itself,
 * and a start in another scene goes to scene 0 instead.
 */
#include "framework/Initialize.h"

#include "framework/ActionsScript.h"
#include "framework/BA.h"
#include "framework/Junks.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace BaseAssets {

ENGINE_COMPONENT(Initialize, "Initialize") {}
ENGINE_COMPONENT(Junks, "Junks") {}
ENGINE_COMPONENT(ActionsScript, "ActionsScript") {
    t.Field("onStart", &ActionsScript::onStart)
        .Field("onPlay", &ActionsScript::onPlay)
        .Field("onEnd", &ActionsScript::onEnd)
        .Field("onWin", &ActionsScript::onWin)
        .Field("onLose", &ActionsScript::onLose);
}

void ActionsScript::OnCreate() {
    BA::onStart.Add(this, &ActionsScript::RelayStart);
    BA::onPlay.Add(this, &ActionsScript::RelayPlay);
    BA::onEnd.Add(this, &ActionsScript::RelayEnd);
    BA::onWin.Add(this, &ActionsScript::RelayWin);
    BA::onLose.Add(this, &ActionsScript::RelayLose);
}

void Initialize::Init() {
    if (BA::Init) {
        // Disabled and hidden first, so the duplicate is out of play whenever the destruction
        // itself takes place.
        SetEnabled(false);
        gameObject().SetActive(false);
        engine::Destroy(&gameObject());
        return;
    }
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->buildIndex() != 0) {
        engine::SceneManager::LoadScene(0);
        return;
    }
    // Set before BA is added, so BA's own creation can already rely on it.
    BA::Init = this;
    // Detached, so that the root does not go down with a parent from the loading scene.
    transform().SetParent(nullptr, true);
    engine::SceneObject::KeepAcrossLoads(&gameObject());
    gameObject().AddComponent<BA>();
}

}  // namespace BaseAssets
