#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/content/Registry.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace animtest {

// Writes down the animation events it receives with the game time at which they arrived.
class EventLog : public engine::Component {
public:
    std::vector<std::string> calls;
    std::vector<float> times;
    void Relocate() { Note("Relocate"); }
    void Loaded() { Note("Loaded"); }
    void Mark(const std::string& what) { Note("Mark " + what); }
    void Note(const std::string& what) {
        calls.push_back(what);
        times.push_back(engine::Time::time());
    }
};

// A clip that moves the object along x from 0 to `distance` over `length` seconds, with straight keys.
inline std::unique_ptr<engine::AnimationClip> SlideClip(const std::string& name, float length, float distance,
                                                        engine::WrapMode mode = engine::WrapMode::Default,
                                                        const std::string& path = "") {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->stateName = name;
    clip->wrapMode = mode;
    engine::AnimationTrack track;
    track.path = path;
    track.property = engine::AnimatedProperty::LocalPosition;
    track.x = engine::AnimationCurve::Linear(0, 0, length, distance);
    clip->tracks.push_back(track);
    clip->Prepare();
    return clip;
}

// A clip that holds x at `value` (a pose), `length` seconds long.
inline std::unique_ptr<engine::AnimationClip> PoseClip(const std::string& name, float value, float length = 1,
                                                       engine::WrapMode mode = engine::WrapMode::Loop) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->stateName = name;
    clip->wrapMode = mode;
    engine::AnimationTrack track;
    track.property = engine::AnimatedProperty::LocalPosition;
    track.x = engine::AnimationCurve::Constant(0, length, value);
    clip->tracks.push_back(track);
    clip->Prepare();
    return clip;
}

}  // namespace animtest
