#pragma once
#include <limits>
#include <string>
#include <vector>

#include "platform/anim/AnimationBindings.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // grows past 1 while a looping state repeats
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return name == stateName; }
};

// Runs an AnimatorController on its object: parameters drive transitions between states on each layer,
// cross-fades blend the poses, clip events call methods of the components on this object. Playback
// advances in the animation phase of the frame, at `speed`. A state entered by Play or a transition is
// shown at its start time in the frame it was entered; time runs from the next frame on.
class Animator : public Component, public Animated {
public:
    AnimatorController* controller = nullptr;
    float speed = 1;
    UpdateMode timeMode = UpdateMode::Normal;
    bool keepStateOnDisable = false;  // otherwise disabling resets states and parameters

    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Jumps to the state at once (layer -1: the first layer that has it). Without a normalized time a
    // state that is already playing goes on, another starts from its beginning.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // Blends from what the layer shows now to the state over `duration` seconds; the state starts
    // `timeOffset` seconds in. Fading to the state that is already playing, or already faded to, does
    // nothing.
    void CrossFadeInFixedTime(const std::string& state, float duration, int layer = -1, float timeOffset = 0);
    // As above with the duration a fraction of the current state's length and a normalized offset.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;  // the state faded to, during a fade
    bool IsInTransition(int layer) const;
    // How far the current fade has come, 0..1 (0 when there is none).
    float TransitionProgress(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, const std::string& state) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime) override;
    UpdateMode updateMode() const override { return timeMode; }
    // Rebuilds the state machines after the controller was changed in code.
    void Rebind();

private:
    AnimatorStateInfo StateInfo(int layer, bool next) const;
    bool Resolve(const std::string& state, int layer, int& l, int& index);
    struct Param {
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Playback {
        int state = -1;
        double time = 0;      // seconds of state time
        double prevTime = 0;  // before the last step
        bool fresh = false;
    };
    struct LayerRun {
        Playback current, next;
        double fadeElapsed = 0, fadeDuration = 0;
        bool fromSnapshot = false;  // the fade starts from a frozen pose, not from `current`
        float weight = 1;
        Pose pose, source, target, snapshot;
    };

    const AnimatorState* StateAt(int layer, int state) const;
    Param* FindParam(const std::string& name, AnimatorParameterType type);
    const Param* FindParam(const std::string& name, AnimatorParameterType type) const;
    void Reset();
    bool Ready();
    int LayerOf(const std::string& state, int layer) const;
    float StateSpeed(const AnimatorState& s) const;
    void AdvancePlayback(int layer, Playback& p, float dt);
    void AdvanceLayer(int layer, float dt);
    void FinishFade(LayerRun& run);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, double from, double to) const;
    void TryTransitions(int layer);
    void StartTransition(int layer, const AnimatorTransition& t);
    void StartFade(int layer, int state, double duration, double time);
    void SamplePlayback(const AnimatorState& s, const Playback& p, Pose& pose);
    void Warn(const std::string& what) const;

    std::vector<Param> params_;
    std::vector<LayerRun> layers_;
    AnimationBindings bindings_;
    Pose output_;
    AnimatorController* built_ = nullptr;
    bool resetOnEnable_ = false;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
