#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The level's named sound effects. Each entry plays through its own audio source, made when the manager
// is created, so playing an effect again cuts off its previous play.
class SoundManager : public engine::Component {
public:
    enum class SoundEffect : int32_t {
        Uzi = 0,
        Mp4,
        Smg,
        P90,
        Rifle1,
        Ak47,
        ScarH,
        M4a1,
        Rifle2,
        MG,
        MG2,
        Minigun,
        Coin,
        Evolve,
        FinishTower,
        GateEnter,
        GunPiece,
        Hit,
        Select,
        Refuse  // a tap the game cannot honour (an upgrade the player cannot afford)
    };
    struct Sound {
        std::string name;
        SoundEffect sound = SoundEffect::Uzi;
        float volume = 1;
        std::vector<engine::AudioClip*> clips;  // one is picked at random for each play
        engine::Ref<engine::AudioSource> source;
    };

    static inline SoundManager* scr = nullptr;
    std::vector<Sound> soundList;

    // Nothing plays while the player's sound switch is off, or for an effect without an entry.
    void PlaySound(SoundEffect sound, bool loop = false);

    void OnCreate() override;
    // Renders every clip of the list while the menu waits for the player, so none is made during a run.
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool menuWaitedBefore_ = false;
};
