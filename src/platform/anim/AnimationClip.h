#pragma once
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/Registry.h"
#include "platform/core/Curve.h"

namespace engine {

class SceneObject;

// What happens at the end of a clip. Default leaves the choice to the player of the clip (Once).
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Active, BlendShape, MaterialColor };

// One animated property of one object under the animated root. Vector properties use the x, y, z
// curves (rotations as Euler degrees), scalars (active, blend-shape weight 0..100) use x, colours use
// x, y, z, w as red, green, blue, alpha. A component without keys keeps the object's current value.
struct AnimationTrack {
    std::string path;  // child path from the animated object ("pivot/front"); empty: the object itself
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    int index = 0;      // blend shape or material slot
    std::string shape;  // blend shape by name, instead of the index
    AnimationCurve x, y, z, w;
};

// The argument handed to the method an event calls: nothing, a number, a bool or a string.
struct AnimationEventArg {
    MethodArg value;
};

// At `time` seconds into the clip, call the registered method `function` on the components of the
// animated object (the first component that has a method of that name).
struct AnimationEvent {
    float time = 0;
    std::string function;
    AnimationEventArg arg;
};

// A named clip of keyframed tracks and events, loaded by name from content:
//   {"type": "AnimationClip", "name": "Load", "wrapMode": "Once",
//    "tracks": [{"path": "Slide", "property": "LocalPosition", "z": {"keys": [[0, 0], [0.2, -0.3], [0.4, 0]]}}],
//    "events": [{"time": 0.2, "function": "Relocate"}, {"time": 0.4, "function": "Loaded"}]}
class AnimationClip : public Asset {
public:
    std::string stateName;  // the state's name in players; empty: the last segment of the resource name
    float length = 0;       // seconds; 0: the last key or event
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    void OnLoaded() override { Prepare(); }
    // Sorts the events and works out the length; call after building a clip in code.
    void Prepare();
    float Length() const { return length_; }
    std::string StateName() const;
    bool Loops() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

private:
    float length_ = 0;
};

// Where the playhead of a clip is after `time` seconds of state time under the wrap mode.
float WrapClipTime(double time, float length, WrapMode mode);

// Calls the events of `clip` that the playhead passes going from `from` to `to` (state time in seconds,
// not wrapped), on the components of `receiver`. `includeFrom` also takes events exactly at `from` (the
// first step after the clip started).
void FireClipEvents(const AnimationClip& clip, WrapMode mode, double from, double to, bool includeFrom,
                    SceneObject& receiver);

template <> struct Codec<AnimationEventArg> {
    static void Read(const json& j, AnimationEventArg& v, ReadContext& ctx);
    static void Write(const AnimationEventArg& v, json& j, WriteContext& ctx);
    static void Copy(const AnimationEventArg& s, AnimationEventArg& d, CopyContext&) { d = s; }
};

}  // namespace engine
