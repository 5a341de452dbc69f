#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Renderer;
class SceneObject;

// Sampled values of every bound property, laid out one binding after another.
struct Pose {
    std::vector<float> values;
    std::vector<uint8_t> written;  // per binding
    void ClearWritten() { std::fill(written.begin(), written.end(), 0); }
    void Reserve(size_t bindings) {
        values.reserve(4 * bindings);
        written.reserve(bindings);
    }
};

// The properties that the clips of one player animate, resolved once against its object. Each clip's
// tracks map to bindings; clips that animate the same property share its binding, so poses of
// different clips blend property by property.
class AnimationBindings {
public:
    struct Binding {
        Ref<SceneObject> target;
        Ref<Renderer> renderer;  // blend shapes and material colours
        AnimatedProperty property = AnimatedProperty::LocalPosition;
        int index = 0;
        std::string shape;
        int offset = 0;    // into Pose::values
        int channels = 0;  // 3 position/scale, 4 rotation (quaternion) and colour, 1 otherwise
    };

    void SetRoot(SceneObject* root);
    // Resolves the tracks of the clip to bindings (tracks whose path leads nowhere are skipped when sampling);
    // binds on first use.
    void Bind(const AnimationClip& clip);
    // Room for this many clips and tracks, so that binding them later allocates nothing.
    void Reserve(size_t clips, size_t tracks);
    void MakePose(Pose& pose) const;  // sized for the bindings made so far
    const std::vector<Binding>& bindings() const { return bindings_; }

    // Writes the clip at playhead `clipTime` into the pose.
    void Sample(const AnimationClip& clip, float clipTime, Pose& pose);
    // out = a blended towards b by w (properties only one side wrote blend with the current value).
    void Blend(const Pose& a, const Pose& b, float w, Pose& out) const;
    // Lays `over` on `base` by weight w, for the properties `over` holds (a layer over the ones below).
    void Overlay(const Pose& over, float w, Pose& base) const;
    // Writes the properties the pose holds to the objects.
    void Apply(const Pose& pose) const;
    // The object's present value of a binding.
    void ReadCurrent(const Binding& b, float* out) const;

private:
    // A track of a bound clip as sampling meets it, with what it keeps between frames. The Euler
    // conversions of a rotation with axes left to the object are pure functions, so an input seen last
    // time gives back the same bits; the rotation written last time gives back the angles it was made of.
    struct PreparedTrack {
        int binding = -1;      // -1: the path leads nowhere
        uint8_t keyed = 0;     // bit per curve x, y, z, w that has keys
        uint8_t constant = 0;  // bit per curve that has one value at every time
        float constantValue[4] = {};
        int segment[4] = {};
        bool eulerKnown = false, quatKnown = false;
        float eulerFrom[4] = {};  // the object's rotation the Euler angles below came from or made
        glm::vec3 euler{0};
        glm::vec3 quatFrom{0};  // the Euler angles the rotation below came from
        glm::quat quat{1, 0, 0, 0};
    };
    struct ClipMap {
        const AnimationClip* clip;
        size_t first, count;  // its range of tracks_
    };
    ClipMap& MapOf(const AnimationClip& clip);
    int FindOrAdd(SceneObject* target, const AnimationTrack& track);
    float SampleCurve(const AnimationTrack& track, PreparedTrack& prepared, int curve, float time, float current) const;
    void SampleRotation(const AnimationTrack& track, PreparedTrack& prepared, float time, const float* current,
                        float* out) const;
    Ref<SceneObject> root_;
    std::vector<Binding> bindings_;
    std::vector<ClipMap> clips_;  // a player has a handful of clips: a list beats a table here
    std::vector<PreparedTrack> tracks_;  // of every clip, one after another
    int channelCount_ = 0;
};

}  // namespace engine
