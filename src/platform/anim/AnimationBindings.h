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
    // Binding index per track of the clip (-1 where the path leads nowhere); binds on first use. Binding another
    // clip may move what an earlier call returned.
    const std::vector<int>& Bind(const AnimationClip& clip);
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
    int FindOrAdd(SceneObject* target, const AnimationTrack& track);
    Ref<SceneObject> root_;
    std::vector<Binding> bindings_;
    struct ClipMap {
        const AnimationClip* clip;
        std::vector<int> bindingOfTrack;
    };
    std::vector<ClipMap> clips_;  // a player has a handful of clips: a list beats a table here
    int channelCount_ = 0;
};

}  // namespace engine
