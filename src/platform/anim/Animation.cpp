/*
 * Plays one named clip at a time on an object and its children. BuildStates makes a state for each
 * clip and binds its tracks, Play picks the state that runs, and Advance moves its time, samples
 * the clip into a pose, applies the pose and then fires the clip's events. Methods that need the
 * states build them on demand, so Play works before OnCreate has run. Advance is driven by
 * AnimationSystem, which the component joins while enabled.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

ENGINE_ENUM(Animated::UpdateMode,
            {{"Normal", Animated::UpdateMode::Normal}, {"UnscaledTime", Animated::UpdateMode::UnscaledTime}});
ENGINE_COMPONENT(Animation, "Animation") {
    t.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("updateMode", &Animation::timeMode)
        .Method("Play", &Animation::PlayFromContent)
        .Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

// Room for a usual player is made with the component, so that a pooled object's first activation, which
// builds the states and bindings, allocates nothing.
Animation::Animation() : spare_(std::make_unique<AnimationState>()) {
    constexpr size_t kClips = 2, kTracks = 4;  // the clips in content have up to 3 tracks
    clips.reserve(kClips);  // a copy resizes this list in place, so the default clip still fits when added
    states_.reserve(kClips);
    bindings_.Reserve(kClips, kTracks);
    pose_.Reserve(kTracks);
}

void Animation::BuildStates() {
    if (built_) return;
    // Set before the clips are added, because AddClip calls BuildStates while this is false and
    // the two would call each other without end.
    built_ = true;
    // Has to come before the clips are added, since SetRoot drops all existing bindings.
    bindings_.SetRoot(&gameObject());
    if (clip && std::find(clips.begin(), clips.end(), clip) == clips.end()) clips.insert(clips.begin(), clip);
    for (AnimationClip* c : clips)
        if (c) AddClip(c);
    bindings_.MakePose(pose_);  // sized with the object, not on its first frame of play
}

void Animation::AddClip(AnimationClip* c, const std::string& name) {
    if (!c) return;
    if (!built_) BuildStates();
    std::unique_ptr<AnimationState> state = spare_ ? std::move(spare_) : std::make_unique<AnimationState>();
    state->name = name.empty() ? c->StateName() : name;
    state->clip = c;
    // The clip's own wrap mode wins; the player's is used only when the clip says Default.
    state->wrapMode = c->wrapMode == WrapMode::Default ? wrapMode : c->wrapMode;
    bindings_.Bind(*c);
    for (auto& s : states_)
        if (s->name == state->name) {
            // The old state is destroyed here, so a pointer got earlier from State for this name
            // must not be used any more. The new state starts out stopped.
            s = std::move(state);  // a clip added again under a used name replaces it
            return;
        }
    states_.push_back(std::move(state));
}

void Animation::OnCreate() { BuildStates(); }

void Animation::OnEnable() {
    AnimationSystem::Get().Add(this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    // At shutdown the engine or the system may already be gone, so both are checked before
    // removal.
    if (Engine::Exists())
        if (auto* system = Engine::Get().FindSystem<AnimationSystem>()) system->Remove(this);
}

AnimationState* Animation::State(const std::string& name) {
    BuildStates();
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Playing() {
    for (auto& s : states_)
        if (s->playing_) return s.get();
    return nullptr;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warn("Animation on '", gameObject().name(), "' has no default clip to play");
        return false;
    }
    BuildStates();
    return Play(clip->StateName());
}

bool Animation::Play(const std::string& name) {
    AnimationState* state = State(name);
    if (!state) {
        Log::Warn("Animation on '", gameObject().name(), "' has no clip '", name, "'");
        return false;
    }
    for (auto& s : states_)
        if (s.get() != state && s->playing_) {
            s->playing_ = false;
            s->time = 0;
        }
    // Only a stopped state is marked fresh; calling Play again on a running clip does not restart
    // it.
    if (!state->playing_) {
        state->playing_ = true;
        state->fresh_ = true;
    }
    mayPlay_ = true;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) {
        s->playing_ = false;
        s->time = 0;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = State(name)) {
        s->playing_ = false;
        s->time = 0;
    }
}

// Moves the state to its start without changing whether it plays; a playing one is sampled at 0 on
// its next step.
void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = State(name)) {
        s->time = 0;
        s->fresh_ = true;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->playing_; });
}

bool Animation::IsPlaying(const std::string& name) const {
    for (auto& s : states_)
        if (s->name == name) return s->playing_;
    return false;
}

void Animation::Advance(float deltaTime) {
    if (!mayPlay_) return;
    AnimationState* state = Playing();
    if (!state) mayPlay_ = false;
    if (!state || !state->clip) return;
    const AnimationClip& c = *state->clip;
    const double from = state->time;
    const bool fresh = state->fresh_;
    state->fresh_ = false;
    // A fresh state is sampled where it stands before time moves, so the first frame of a clip is
    // not skipped.
    if (!fresh) state->time += static_cast<double>(deltaTime) * state->speed;
    const float length = c.Length();
    const bool ends = state->wrapMode == WrapMode::Once || state->wrapMode == WrapMode::Default;
    // A once-only clip of length 1 at time 0.95 with a step of 0.1 reaches 1.05 and finishes. It
    // is then sampled at exactly 1, so the object ends in the last pose. With negative speed the
    // end is 0 instead.
    const bool finished = ends && (state->speed >= 0 ? state->time >= length : state->time <= 0) && !fresh;
    const double to = finished ? (state->speed >= 0 ? length : 0.0) : state->time;

    pose_.ClearWritten();
    bindings_.Sample(c, WrapClipTime(to, length, state->wrapMode), pose_);
    bindings_.Apply(pose_);
    // The state is reset before the events fire, so that an event handler which calls Play on the
    // same clip starts it anew and is not undone afterwards.
    if (finished) {
        state->playing_ = false;
        state->time = 0;
    }
    FireClipEvents(c, state->wrapMode, from, to, fresh, gameObject());
}

}  // namespace engine
