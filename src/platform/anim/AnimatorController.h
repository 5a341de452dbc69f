#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/content/Asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test bools and triggers; Greater, Less test floats and ints; Equals, NotEqual test ints.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;  // resolved by Prepare
};

// A move to state `to` when every condition holds (and, with an exit time, once the source state's
// normalized time reaches `exitTime`; below 1 on a looping state that is every cycle). The blend takes
// `duration` seconds, or that fraction of the source state's length without `fixedDuration`; the target
// starts at normalized time `offset`. The triggers it tests are used up when it is taken.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    bool fixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = false;  // any-state transitions only
    int target = -1;                   // resolved by Prepare
};

// A state plays one clip (looping when the clip's wrap mode loops) at `speed`, times the float
// parameter `speedParameter` when one is named.
struct AnimatorState {
    std::string name;
    AnimationClip* clip = nullptr;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
    int speedParameterIndex = -1;  // resolved by Prepare
};

// A layer is a state machine of its own; later layers override the properties their clips animate,
// by their weight. Any-state transitions are tested first.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    int defaultIndex = -1;  // resolved by Prepare

    int FindState(const std::string& stateName) const;
};

// States, transitions and parameters of animators, read by name from content:
//   {"type": "AnimatorController",
//    "parameters": [{"name": "Load", "type": "Trigger"}, {"name": "MidGame", "type": "Bool"}],
//    "layers": [{"name": "Base", "states": [
//       {"name": "Idle", "clip": "Anim/MagIdle",
//        "transitions": [{"to": "Load", "duration": 0.05, "conditions": [{"parameter": "Load"}]}]},
//       {"name": "Load", "clip": "Anim/MagLoad",
//        "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.05}]}]}]}
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    void OnLoaded() override { Prepare(); }
    // Resolves names to indices and reports what does not resolve; call after building one in code.
    bool Prepare();
    int FindParameter(const std::string& name) const;
    bool prepared() const { return prepared_; }

private:
    bool prepared_ = false;
};

}  // namespace engine
