/*
 * Registers the animator controller's records with the content system and turns the names inside a
 * controller into indices. Layers refer to states, and transitions and conditions to states and
 * parameters, by name; Prepare looks each of these up through the two Find functions and stores
 * the position beside the name. It runs from OnLoaded for loaded assets and has to be called by
 * hand for a controller built in code. The indices are plain vector positions, so reordering,
 * inserting or removing states or parameters afterwards makes them stale until Prepare runs again.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/content/Registry.h"
#include "platform/core/Log.h"

namespace engine {

ENGINE_ENUM(AnimatorParameterType, {{"Float", AnimatorParameterType::Float},
                                    {"Int", AnimatorParameterType::Int},
                                    {"Bool", AnimatorParameterType::Bool},
                                    {"Trigger", AnimatorParameterType::Trigger}});
ENGINE_ENUM(AnimatorConditionMode, {{"If", AnimatorConditionMode::If},
                                    {"IfNot", AnimatorConditionMode::IfNot},
                                    {"Greater", AnimatorConditionMode::Greater},
                                    {"Less", AnimatorConditionMode::Less},
                                    {"Equals", AnimatorConditionMode::Equals},
                                    {"NotEqual", AnimatorConditionMode::NotEqual}});

ENGINE_RECORD(AnimatorParameter, "AnimatorParameter") {
    t.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultBool", &AnimatorParameter::defaultBool);
}
ENGINE_RECORD(AnimatorCondition, "AnimatorCondition") {
    t.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}
// The index fields (`target` here, `parameterIndex`, `speedParameterIndex` and `defaultIndex` in
// the other records) are not registered, because Prepare derives them from the names.
ENGINE_RECORD(AnimatorTransition, "AnimatorTransition") {
    t.Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("fixedDuration", &AnimatorTransition::fixedDuration)
        .Field("offset", &AnimatorTransition::offset)
        .Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}
ENGINE_RECORD(AnimatorState, "AnimatorState") {
    t.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter)
        .Field("transitions", &AnimatorState::transitions);
}
ENGINE_RECORD(AnimatorLayer, "AnimatorLayer") {
    t.Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("defaultState", &AnimatorLayer::defaultState)
        .Field("states", &AnimatorLayer::states)
        .Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}
ENGINE_ASSET(AnimatorController, "AnimatorController") {
    t.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
}

// Linear search with an exact, case-sensitive match. When two states share a name the first one
// wins, and -1 means there is none.
int AnimatorLayer::FindState(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Does not stop at the first problem: each one is logged and the rest is still resolved, so one
// run reports them together. `prepared_` is set even when the result is false; it says that
// Prepare ran, not that it succeeded.
bool AnimatorController::Prepare() {
    prepared_ = true;
    bool ok = true;
    const std::string who = resourceName().empty() ? std::string("animator controller") : resourceName();
    auto fail = [&](const std::string& what) {
        Log::Err(who, ": ", what);
        ok = false;
    };
    // Writes into the transition in place. States are looked up in the transition's own layer, so
    // a transition cannot lead to another layer, while parameters are shared by the whole
    // controller.
    auto resolve = [&](AnimatorTransition& tr, const AnimatorLayer& layer, const std::string& from) {
        tr.target = layer.FindState(tr.to);
        if (tr.target < 0) fail("transition from '" + from + "' to unknown state '" + tr.to + "'");
        for (AnimatorCondition& c : tr.conditions) {
            c.parameterIndex = FindParameter(c.parameter);
            if (c.parameterIndex < 0)
                fail("transition from '" + from + "' tests unknown parameter '" + c.parameter + "'");
        }
        // With nothing to test and no time to wait for, such a transition would have no limit on
        // when it is taken.
        if (!tr.hasExitTime && tr.conditions.empty())
            fail("transition from '" + from + "' to '" + tr.to + "' has neither conditions nor an exit time");
    };
    for (AnimatorLayer& layer : layers) {
        // Without a default name the first state is used, or -1 for a layer with no states, which
        // is not an error. A name that is given but not found also leaves -1, and that is
        // reported.
        layer.defaultIndex =
            layer.defaultState.empty() ? (layer.states.empty() ? -1 : 0) : layer.FindState(layer.defaultState);
        if (!layer.defaultState.empty() && layer.defaultIndex < 0)
            fail("layer '" + layer.name + "' has no default state '" + layer.defaultState + "'");
        for (AnimatorState& state : layer.states) {
            state.speedParameterIndex = state.speedParameter.empty() ? -1 : FindParameter(state.speedParameter);
            // The index is tested before the type, since -1 cast to size_t would read far outside
            // `parameters`.
            if (!state.speedParameter.empty() &&
                (state.speedParameterIndex < 0 ||
                 parameters[static_cast<size_t>(state.speedParameterIndex)].type != AnimatorParameterType::Float))
                fail("state '" + state.name + "' needs a float parameter '" + state.speedParameter + "'");
            for (AnimatorTransition& tr : state.transitions) resolve(tr, layer, state.name);
        }
        for (AnimatorTransition& tr : layer.anyStateTransitions) resolve(tr, layer, "any state");
    }
    return ok;
}

}  // namespace engine
