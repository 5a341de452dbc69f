/*
 * Plays the level's sound effects and readies their clips before a run needs them. OnCreate gives
 * the entries of soundList their audio sources and sets scr, so PlaySound is silent before that.
 * PlaySound finds the entry by its effect, picks a clip and restarts the entry's source. OnUpdate
 * has a separate one-off job: it waits for a settled menu, renders the clips and switches its own
 * updates off.
 */
#include "feedback/SoundManager.h"

#include "framework/BA.h"
#include "framework/FadeScript.h"
#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

using Effect = SoundManager::SoundEffect;
ENGINE_ENUM(Effect, {{"Uzi", Effect::Uzi},
                     {"Mp4", Effect::Mp4},
                     {"Smg", Effect::Smg},
                     {"P90", Effect::P90},
                     {"Rifle1", Effect::Rifle1},
                     {"Ak47", Effect::Ak47},
                     {"ScarH", Effect::ScarH},
                     {"M4a1", Effect::M4a1},
                     {"Rifle2", Effect::Rifle2},
                     {"MG", Effect::MG},
                     {"MG2", Effect::MG2},
                     {"Minigun", Effect::Minigun},
                     {"Coin", Effect::Coin},
                     {"Evolve", Effect::Evolve},
                     {"FinishTower", Effect::FinishTower},
                     {"GateEnter", Effect::GateEnter},
                     {"GunPiece", Effect::GunPiece},
                     {"Hit", Effect::Hit},
                     {"Select", Effect::Select},
                     {"Refuse", Effect::Refuse}});
ENGINE_RECORD(SoundManager::Sound, "SoundManager.Sound") {
    t.Field("name", &SoundManager::Sound::name)
        .Field("sound", &SoundManager::Sound::sound)
        .Field("volume", &SoundManager::Sound::volume)
        .Field("clips", &SoundManager::Sound::clips);
}
ENGINE_COMPONENT(SoundManager, "SoundManager") { t.Field("soundList", &SoundManager::soundList); }

void SoundManager::OnCreate() {
    scr = this;
    for (Sound& entry : soundList) {
        auto* source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
        entry.source = source;
    }
}

namespace {
bool MenuWaits() {
    if (BaseAssets::BA::gameStatus != BaseAssets::BA::GameStatus::Start) return false;
    const BaseAssets::FadeScript* fade = BaseAssets::FadeScript::fadeScript.get();
    return !fade || !fade->animate;
}
}  // namespace

// From the menu's second waiting frame on, so the menu is shown as soon as without the clips.
void SoundManager::OnUpdate() {
    if (!MenuWaits()) {
        // The two waiting frames must follow each other: a fade or a status change in between
        // starts the count again.
        menuWaitedBefore_ = false;
        return;
    }
    if (!menuWaitedBefore_) {
        menuWaitedBefore_ = true;
        return;
    }
    for (const Sound& entry : soundList)
        for (const engine::AudioClip* clip : entry.clips)
            if (clip) clip->samples();
    // Ends the updates, so this is done once. PlaySound does not check the enabled state.
    SetEnabled(false);
}

void SoundManager::OnDestroy() {
    // A newer manager may have set scr already, and its pointer must stay.
    if (scr == this) scr = nullptr;
}

void SoundManager::PlaySound(SoundEffect sound, bool loop) {
    if (!BaseAssets::BA::Sounds()) return;
    for (Sound& entry : soundList) {
        // The first entry for the effect decides; a duplicate after it is not reached.
        if (entry.sound != sound) continue;
        engine::AudioSource* source = entry.source.get();
        if (!source || entry.clips.empty()) return;
        // Range must leave out its upper bound: three clips give 0, 1 or 2.
        source->clip = entry.clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(entry.clips.size())))];
        source->volume = entry.volume;
        // The source keeps its loop flag, so without this a one-off play after a looping one would
        // repeat.
        source->loop = loop;
        source->Play();
        return;
    }
}
