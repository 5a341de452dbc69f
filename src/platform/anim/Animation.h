#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationBindings.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Component.h"

namespace engine {

// The playback of one clip in an Animation: its own speed, time and wrap mode.
class AnimationState {
public:
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1;
    double time = 0;  // seconds of state time; grows past the length while a looping clip repeats
    WrapMode wrapMode = WrapMode::Once;

    float length() const { return clip ? clip->Length() : 0; }
    float normalizedTime() const { return length() > 0 ? static_cast<float>(time / length()) : 0; }
    void SetNormalizedTime(float t) { time = static_cast<double>(t) * length(); }
    bool playing() const { return playing_; }

private:
    friend class Animation;
    bool playing_ = false;
    bool fresh_ = false;  // started since the last step: sampled where it stands, events there included
};

// A player of named clips, one at a time: Play starts a clip, Stop stops it. Every clip's state keeps
// its own speed ("Shoot" state at speed 2). Events of a clip call methods of the components on this
// object. Playback advances in the animation phase of the frame.
class Animation : public Component, public Animated {
public:
    AnimationClip* clip = nullptr;       // the default clip
    std::vector<AnimationClip*> clips;   // every clip it can play (the default one is added if missing)
    bool playAutomatically = true;       // play the default clip when enabled
    WrapMode wrapMode = WrapMode::Once;  // for clips that leave it to the player
    UpdateMode timeMode = UpdateMode::Normal;

    // The default clip / the named one. A state already playing goes on from where it is; the other
    // states stop. False when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    // Stops every state (or the named one) and rewinds it; the pose stays where it was.
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    void Rewind(const std::string& name);
    // The state of a clip by name, or null.
    AnimationState* State(const std::string& name);
    AnimationState* operator[](const std::string& name) { return State(name); }
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    void AddClip(AnimationClip* clip, const std::string& name = "");
    // For calls bound in content: "Play" with a clip name, or none for the default clip.
    void PlayFromContent(const std::string& name) { name.empty() ? Play() : Play(name); }

    Animation();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime) override;
    UpdateMode updateMode() const override { return timeMode; }

private:
    void BuildStates();
    AnimationState* Playing();
    std::vector<std::unique_ptr<AnimationState>> states_;
    std::unique_ptr<AnimationState> spare_;  // made with the component, for the first clip
    AnimationBindings bindings_;
    Pose pose_;
    bool built_ = false;
    bool mayPlay_ = false;  // set by Play; cleared once no state is found playing, so idle players cost nothing
};

}  // namespace engine
