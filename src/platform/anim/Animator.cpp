/*
 * Plays a controller's layered state machines on one object. Ready rebuilds bindings, parameters
 * and layer runs when the controller pointer differs from the one last built. Each Advance then
 * takes the layers in order: time moves and events fire, transitions are tested when no fade runs,
 * the state or fade is sampled into the layer's pose, and that pose is laid on a shared output,
 * which is written to the objects once at the end. Play, the cross-fades and the setters change
 * the runs and parameters that the next Advance reads. Events run in the middle of this and may
 * call back into the same animator.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

ENGINE_COMPONENT(Animator, "Animator") {
    // Registered methods can be named by animation events, so a clip can set or clear a trigger
    // whose name is the event's string argument.
    t.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::timeMode)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

namespace {
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        default: return "trigger";
    }
}
// A clip of length zero also counts as one second, so the result can be used as a divisor for
// normalised time.
float LengthOf(const AnimatorState& s) {
    const float len = s.clip ? s.clip->Length() : 0;
    return len > 0 ? len : 1;  // a state without a clip counts as one second long
}
bool Loops(const AnimatorState& s) { return s.clip && s.clip->Loops(); }
// Clips marked Once or Default therefore hold their last pose for as long as the state stays
// current.
WrapMode ModeOf(const AnimatorState& s) { return Loops(s) ? s.clip->wrapMode : WrapMode::ClampForever; }
}  // namespace

// Logs each distinct text once per animator; otherwise a wrong name used every frame would flood
// the log.
void Animator::Warn(const std::string& what) const {
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    Log::Warn("Animator on '", gameObject().name(), "': ", what);
}

// ------------------------------------------------------------------ set-up

void Animator::OnCreate() { Ready(); }

void Animator::OnEnable() {
    // After a controller swap the reset is left to Rebind, because Reset walks params_ and layers_
    // by the controller's own lists and needs both to match.
    if (resetOnEnable_ && controller == built_) Reset();
    resetOnEnable_ = false;
    AnimationSystem::Get().Add(this);
}

// The reset waits for the next enable: a disable can come during teardown, after the controller's asset
// has been unloaded.
void Animator::OnDisable() {
    if (Engine::Exists())
        if (auto* system = Engine::Get().FindSystem<AnimationSystem>()) system->Remove(this);
    if (!keepStateOnDisable) resetOnEnable_ = true;
}

// Only the pointer is compared, so layers or parameters edited inside the same controller are not
// picked up. A controller without layers counts as not ready.
bool Animator::Ready() {
    if (controller != built_) Rebind();
    return controller && !layers_.empty();
}

void Animator::Rebind() {
    // Recorded even when null, so an animator without a controller does not rebind every frame.
    built_ = controller;
    params_.clear();
    layers_.clear();
    bindings_.SetRoot(&gameObject());
    if (!controller) return;
    if (!controller->prepared()) controller->Prepare();
    // The clips of all layers are bound before any pose is made: MakePose sizes a pose for the
    // bindings made so far, and a clip bound later would have no room in it.
    for (const AnimatorLayer& layer : controller->layers)
        for (const AnimatorState& s : layer.states)
            if (s.clip) bindings_.Bind(*s.clip);
    // Kept in the controller's order, since conditions and speed parameters refer to entries by
    // index.
    for (const AnimatorParameter& p : controller->parameters) params_.push_back({p.type});
    layers_.resize(controller->layers.size());
    for (LayerRun& run : layers_)
        for (Pose* pose : {&run.pose, &run.source, &run.target, &run.snapshot}) bindings_.MakePose(*pose);
    bindings_.MakePose(output_);
    Reset();
}

void Animator::Reset() {
    if (!controller) return;
    for (size_t i = 0; i < params_.size(); ++i) {
        const AnimatorParameter& p = controller->parameters[i];
        params_[i].f = p.defaultFloat;
        params_[i].i = p.defaultInt;
        // Triggers start unset, whatever their defaultBool says.
        params_[i].b = p.type == AnimatorParameterType::Bool && p.defaultBool;
    }
    for (size_t l = 0; l < layers_.size(); ++l) {
        LayerRun& run = layers_[l];
        // Marked fresh, so the first step shows time 0 and fires the events there. With a negative
        // default index the layer plays nothing and Advance skips it.
        run.current = {controller->layers[l].defaultIndex, 0, 0, true};
        run.next = {};
        run.fromSnapshot = false;
        run.fadeElapsed = run.fadeDuration = 0;
        run.weight = l == 0 ? 1 : controller->layers[l].weight;
    }
}

const AnimatorState* Animator::StateAt(int layer, int state) const {
    if (!controller || layer < 0 || layer >= static_cast<int>(controller->layers.size())) return nullptr;
    const auto& states = controller->layers[static_cast<size_t>(layer)].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state)] : nullptr;
}

// ------------------------------------------------------------------ parameters

Animator::Param* Animator::FindParam(const std::string& name, AnimatorParameterType type) {
    return const_cast<Param*>(static_cast<const Animator*>(this)->FindParam(name, type));
}

const Animator::Param* Animator::FindParam(const std::string& name, AnimatorParameterType type) const {
    // Rebind puts the parameters back to their defaults. Doing it here, before a value is written,
    // keeps a value set right after a new controller was assigned; left to the next Advance, the
    // rebind would wipe it.
    if (controller != built_) const_cast<Animator*>(this)->Rebind();
    if (!controller) {
        Warn("no controller");
        return nullptr;
    }
    const int index = controller->FindParameter(name);
    // A parameter of another type counts as missing: SetFloat on an int parameter warns and
    // changes nothing, and GetFloat on it returns 0.
    if (index < 0 || params_[static_cast<size_t>(index)].type != type) {
        Warn(std::string("no ") + TypeName(type) + " parameter '" + name + "'");
        return nullptr;
    }
    return &params_[static_cast<size_t>(index)];
}

void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Bool)) p->b = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Float)) p->f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Int)) p->i = value;
}
// The trigger stays set across frames until a transition that tests it starts, or until
// ResetTrigger or a reset clears it.
void Animator::SetTrigger(const std::string& name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger)) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger)) p->b = false;
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = FindParam(name, AnimatorParameterType::Bool);
    return p && p->b;
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = FindParam(name, AnimatorParameterType::Float);
    return p ? p->f : 0;
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = FindParam(name, AnimatorParameterType::Int);
    return p ? p->i : 0;
}
bool Animator::HasParameter(const std::string& name) const {
    return controller && controller->FindParameter(name) >= 0;
}

// ------------------------------------------------------------------ playing states

int Animator::LayerOf(const std::string& state, int layer) const {
    if (!controller) return -1;
    // A given layer is searched alone, with no fallback to the others; a negative one means the
    // first layer that has the state.
    if (layer >= 0)
        return layer < static_cast<int>(controller->layers.size()) &&
                       controller->layers[static_cast<size_t>(layer)].FindState(state) >= 0
                   ? layer
                   : -1;
    for (size_t l = 0; l < controller->layers.size(); ++l)
        if (controller->layers[l].FindState(state) >= 0) return static_cast<int>(l);
    return -1;
}

bool Animator::HasState(int layer, const std::string& state) const { return LayerOf(state, layer) >= 0; }

// The layer and index of a state by name (on `layer`, or the first layer that has it); warns when none has.
bool Animator::Resolve(const std::string& state, int layer, int& l, int& index) {
    // Must come before the lookup: it may rebuild layers_, which the callers index with the layer
    // found here.
    if (!Ready()) return false;
    l = LayerOf(state, layer);
    if (l < 0) {
        Warn("no state '" + state + "'" + (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
        return false;
    }
    index = controller->layers[static_cast<size_t>(l)].FindState(state);
    return true;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    int l = 0, index = 0;
    if (!Resolve(state, layer, l, index)) return;
    LayerRun& run = layers_[static_cast<size_t>(l)];
    double time = 0;
    if (normalizedTime == kKeepTime) {
        // With kKeepTime, a state already being faded to keeps its time, and one playing without a
        // fade is left alone. A state being faded away from passes both tests and restarts at 0.
        if (run.next.state == index) {  // being faded to: finish the fade now
            FinishFade(run);
            return;
        }
        if (run.current.state == index && run.next.state < 0) return;
    } else {
        // The normalised time is a fraction of the state's length: 0.5 of a 2 second clip starts
        // at 1 second.
        time = static_cast<double>(normalizedTime) * LengthOf(*StateAt(l, index));
    }
    run.current = {index, time, time, true};
    run.next = {};
    run.fromSnapshot = false;
}

void Animator::CrossFadeInFixedTime(const std::string& state, float duration, int layer, float timeOffset) {
    int l = 0, index = 0;
    if (!Resolve(state, layer, l, index)) return;
    LayerRun& run = layers_[static_cast<size_t>(l)];
    // During a fade its target counts as the state, so asking for the same state every frame does
    // not restart the fade.
    if ((run.next.state >= 0 ? run.next.state : run.current.state) == index) return;
    StartFade(l, index, duration, timeOffset);
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedOffset) {
    if (!Ready()) return;
    const int l = LayerOf(state, layer);
    if (l < 0) {
        Warn("no state '" + state + "'");
        return;
    }
    const LayerRun& run = layers_[static_cast<size_t>(l)];
    // The duration is a fraction of the outgoing state's length, the offset one of the target's:
    // 0.25 with a 2 second outgoing state fades for 0.5 seconds. In a running fade the outgoing
    // state is the one being faded to.
    const AnimatorState* from = StateAt(l, run.next.state >= 0 ? run.next.state : run.current.state);
    const AnimatorState* to = StateAt(l, controller->layers[static_cast<size_t>(l)].FindState(state));
    CrossFadeInFixedTime(state, normalizedDuration * (from ? LengthOf(*from) : 1), l, normalizedOffset * LengthOf(*to));
}

void Animator::StartFade(int layer, int state, double duration, double time) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    // Without a duration or a state to leave, this is a plain cut. A fade that does run thus has a
    // duration above zero, which TransitionProgress needs for its division.
    if (duration <= 0 || run.current.state < 0) {
        run.current = {state, time, time, true};
        run.next = {};
        run.fromSnapshot = false;
        return;
    }
    if (run.next.state >= 0) {  // a fade interrupted: the new one starts from the pose shown now
        // If C interrupts a fade from A to B half way, the mix shown is frozen and fades to C
        // without a jump. B becomes current in name, but its time stands still and it is not
        // sampled while fromSnapshot is set.
        run.snapshot.values = run.pose.values;
        run.snapshot.written = run.pose.written;
        run.fromSnapshot = true;
        run.current = run.next;
    }
    run.next = {state, time, time, true};
    run.fadeElapsed = 0;
    run.fadeDuration = duration;
}

void Animator::FinishFade(LayerRun& run) {
    run.current = run.next;
    run.next = {};
    run.fromSnapshot = false;
    run.fadeElapsed = run.fadeDuration = 0;
}

// ------------------------------------------------------------------ transitions

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        // A condition without a parameter blocks its transition, which also lets StartTransition
        // use the index unchecked. A transition with no conditions passes and depends on its exit
        // time alone.
        if (c.parameterIndex < 0) return false;
        const Param& p = params_[static_cast<size_t>(c.parameterIndex)];
        // The mode decides which value is read, not the type: If and IfNot read b, the others this
        // number. Integers beyond 2^24 may round in the conversion to float.
        const float v = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: holds = p.b; break;
            case AnimatorConditionMode::IfNot: holds = !p.b; break;
            case AnimatorConditionMode::Greater: holds = v > c.threshold; break;
            case AnimatorConditionMode::Less: holds = v < c.threshold; break;
            case AnimatorConditionMode::Equals: holds = v == c.threshold; break;
            case AnimatorConditionMode::NotEqual: holds = v != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, double from, double to) const {
    if (!t.hasExitTime) return true;
    const double len = LengthOf(s);
    const double nf = from / len, nt = to / len;
    // A loop passes its exit time once per pass, and only the step that crosses it counts. With
    // exit time 0.75, the step 1.7 to 1.8 takes the floor from 0 to 1 and holds, while 1.8 to 1.9
    // stays at 1 and does not, so a condition met late waits for the next pass.
    if (Loops(s) && t.exitTime < 1) return std::floor(nt - t.exitTime) > std::floor(nf - t.exitTime);
    // Here the test stays true once passed, so a condition met later still starts the transition.
    return nt >= t.exitTime;
}

void Animator::TryTransitions(int layer) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    const AnimatorState* s = StateAt(layer, run.current.state);
    if (!s) return;
    const AnimatorLayer& def = controller->layers[static_cast<size_t>(layer)];
    const double from = run.current.prevTime, to = run.current.time;
    // Any-state transitions come before the state's own, and within each list the first match
    // wins.
    for (const AnimatorTransition& t : def.anyStateTransitions) {
        // Without canTransitionToSelf, a condition that stays true would otherwise re-enter its
        // state again and again.
        if (t.target < 0 || (t.target == run.current.state && !t.canTransitionToSelf)) continue;
        if (ConditionsHold(t) && ExitTimeReached(t, *s, from, to)) return StartTransition(layer, t);
    }
    for (const AnimatorTransition& t : s->transitions) {
        if (t.target < 0) continue;
        if (ConditionsHold(t) && ExitTimeReached(t, *s, from, to)) return StartTransition(layer, t);
    }
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
    // Only triggers this transition tests are used up. Parameters are shared by the layers, so a
    // trigger taken here is gone for the layers after this one.
    for (const AnimatorCondition& c : t.conditions) {
        Param& p = params_[static_cast<size_t>(c.parameterIndex)];
        if (p.type == AnimatorParameterType::Trigger) p.b = false;
    }
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    const AnimatorState* from = StateAt(layer, run.current.state);
    const AnimatorState* to = StateAt(layer, t.target);
    // A fixed duration is in seconds, otherwise it is a fraction of the outgoing state's length;
    // the offset is a fraction of the target's length either way.
    const double duration = t.fixedDuration ? t.duration : t.duration * LengthOf(*from);
    StartFade(layer, t.target, duration, static_cast<double>(t.offset) * LengthOf(*to));
}

// ------------------------------------------------------------------ the frame

float Animator::StateSpeed(const AnimatorState& s) const {
    float multiplier = 1;
    if (s.speedParameterIndex >= 0) {
        const Param& p = params_[static_cast<size_t>(s.speedParameterIndex)];
        // A speed parameter that is not a float is ignored and leaves the multiplier at 1.
        if (p.type == AnimatorParameterType::Float) multiplier = p.f;
    }
    return s.speed * multiplier;
}

void Animator::AdvancePlayback(int layer, Playback& p, float dt) {
    const AnimatorState* s = StateAt(layer, p.state);
    if (!s) return;
    p.prevTime = p.time;
    // A fresh state does not move in its first step, so its start is shown for one frame.
    if (!p.fresh) p.time += static_cast<double>(dt) * StateSpeed(*s);
    const bool fresh = p.fresh;
    // Cleared before the events fire: an event may call Play on this layer, which marks the
    // playback fresh again, and clearing it afterwards would lose that.
    p.fresh = false;
    if (s->clip) FireClipEvents(*s->clip, ModeOf(*s), p.prevTime, p.time, fresh, gameObject());
}

void Animator::SamplePlayback(const AnimatorState& s, const Playback& p, Pose& pose) {
    // Drops what the previous sampling wrote, so properties this clip does not animate are not
    // taken as held. A state without a clip leaves the pose holding nothing.
    pose.ClearWritten();
    if (s.clip) bindings_.Sample(*s.clip, WrapClipTime(p.time, s.clip->Length(), ModeOf(s)), pose);
}

void Animator::AdvanceLayer(int layer, float dt) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (run.current.state < 0) return;
    if (run.next.state >= 0) {
        if (!run.fromSnapshot) AdvancePlayback(layer, run.current, dt);
        AdvancePlayback(layer, run.next, dt);
        // The absolute value lets a fade finish when speed is negative. It follows the animator's
        // speed, not that of the states.
        run.fadeElapsed += std::fabs(dt);
        if (run.fadeElapsed >= run.fadeDuration) FinishFade(run);
    } else {
        AdvancePlayback(layer, run.current, dt);
        TryTransitions(layer);
    }
    // Tested again, since the fade may just have ended and a transition or an event may have begun
    // one. A finished fade is thus sampled as a single state.
    if (run.next.state >= 0) {
        if (!run.fromSnapshot) SamplePlayback(*StateAt(layer, run.current.state), run.current, run.source);
        SamplePlayback(*StateAt(layer, run.next.state), run.next, run.target);
        // A fade begun by a transition this frame has weight 0; 0.1 seconds into one of 0.4 the
        // weight is 0.25.
        const float w = static_cast<float>(run.fadeDuration > 0 ? run.fadeElapsed / run.fadeDuration : 1);
        bindings_.Blend(run.fromSnapshot ? run.snapshot : run.source, run.target, w, run.pose);
    } else {
        SamplePlayback(*StateAt(layer, run.current.state), run.current, run.pose);
    }
    // A state a transition entered just now has been shown at its start; its time runs from next frame.
    for (Playback* p : {&run.current, &run.next}) {
        if (p->state < 0 || !p->fresh) continue;
        p->fresh = false;
        p->prevTime = p->time;
        const AnimatorState* s = StateAt(layer, p->state);
        // A step of no width with its start included fires just the events that lie exactly at the
        // entry time.
        if (s && s->clip) FireClipEvents(*s->clip, ModeOf(*s), p->time, p->time, true, gameObject());
    }
}

void Animator::Advance(float deltaTime) {
    if (!Ready()) return;
    const float dt = deltaTime * speed;
    output_.ClearWritten();
    for (size_t l = 0; l < layers_.size(); ++l) {
        // Tested before each layer, as an event in the one before may have swapped the controller;
        // the frame then ends without writing to the objects.
        if (!Alive() || built_ != controller) return;  // an event changed the animator under us
        AdvanceLayer(static_cast<int>(l), dt);
        const LayerRun& run = layers_[l];
        if (run.current.state < 0) continue;
        // Later layers go over earlier ones by weight. The base layer is laid at full weight,
        // which is why SetLayerWeight ignores layer 0.
        bindings_.Overlay(run.pose, l == 0 ? 1.f : run.weight, output_);
    }
    bindings_.Apply(output_);
}

// ------------------------------------------------------------------ queries

AnimatorStateInfo Animator::StateInfo(int layer, bool next) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    const Playback& p = next ? run.next : run.current;
    if (const AnimatorState* s = StateAt(layer, p.state)) {
        info.name = s->name;
        info.length = LengthOf(*s);
        // Not wrapped: 5 seconds into a looping 2 second clip gives 2.5, two full passes and a
        // half. A layer or state out of range returns the default info.
        info.normalizedTime = static_cast<float>(p.time / info.length);
        info.speed = StateSpeed(*s);
        info.loop = Loops(*s);
    }
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const { return StateInfo(layer, false); }
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const { return StateInfo(layer, true); }

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<size_t>(layer)].next.state >= 0;
}

float Animator::TransitionProgress(int layer) const {
    if (!IsInTransition(layer)) return 0;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    return static_cast<float>(run.fadeElapsed / run.fadeDuration);
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(layer)].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < static_cast<int>(layers_.size())) layers_[static_cast<size_t>(layer)].weight = weight;
}

}  // namespace engine
