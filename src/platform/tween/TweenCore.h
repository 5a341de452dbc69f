#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"

namespace engine {

class Transform;

enum class LoopType { Restart, Yoyo };
enum class PathType { CatmullRom, Linear };

// What a tween drives.
enum class TweenKind { Position, Rotation, Scale, Punch, Jump, Path, Float, Vector, Color, Sequence };

// One pooled tween or sequence. The TweenSystem owns these; game code only sees handles. Time is kept as a
// position in seconds from the tween's beginning (delay included) and every change goes through Goto, so a
// tween driven by its own clock and one driven by a sequence behave the same.
class TweenCore {
public:
    struct Entry {  // an element of a sequence's timeline
        double start = 0;
        TweenCore* child = nullptr;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };

    void Reset(TweenKind kind, uint32_t index, uint64_t serial);
    void Release();  // drops every capture and target; keeps buffers for reuse

    // Moves to `position` and applies the value there. Loop ends passed on the way forward raise
    // OnStepComplete, reaching the end raises OnComplete (only with `callbacks`). Returns false once the tween
    // is no longer live (its target was destroyed, or a callback killed it).
    bool Goto(double position, bool callbacks);
    void CompleteNow();  // jumps to the end as if played there (the running loop ends an endless tween)
    void Kill() { state = State::Done; }

    double TotalLength() const;  // delay + every loop; infinite for endless loops
    bool TargetGone() const { return (life && !life->object) || (link && !link->object); }
    bool Live() const { return state == State::Active && !(completed && !parent); }
    bool Matches(const void* id) const { return id && (targetId == id || linkId == id); }

    // Sequence building.
    bool Accepts(const TweenCore& child) const;
    void AddChild(double start, TweenCore& child);
    void AddCallback(double start, std::function<void()> fn);

    enum class State { Free, Active, Done };

    TweenKind kind = TweenKind::Float;
    State state = State::Free;
    uint32_t index = 0;
    uint64_t serial = 0;
    int64_t createdFrame = 0;
    TweenCore* parent = nullptr;

    // Target and link: their identities for KillTweensOf and their lives, so that nothing destroyed is touched.
    Transform* transform = nullptr;
    const void* targetId = nullptr;
    std::shared_ptr<LifeBlock> life;
    const void* linkId = nullptr;
    std::shared_ptr<LifeBlock> link;

    // Timing.
    double delay = 0, duration = 0, position = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    int64_t loopsDone = 0;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    bool unscaled = false, paused = false, relative = false, snapping = false;
    bool started = false, completed = false, startSet = false;

    // Values.
    bool local = false;
    int axis = -1;  // a single axis of a move, or -1 for all three
    glm::vec4 from{0}, to{0};
    glm::quat qFrom{1, 0, 0, 0}, qTo{1, 0, 0, 0};
    float jumpPower = 0;
    int jumps = 1, vibrato = 10;
    float elasticity = 1;
    PathType pathType = PathType::CatmullRom;
    int resolution = 10;
    std::vector<glm::vec3> path;     // the start point followed by the given points, once started
    std::vector<float> pathLengths;  // arc length at each of resolution samples per segment
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<glm::vec3()> getVector;
    std::function<void(const glm::vec3&)> setVector;
    std::function<Color()> getColor;
    std::function<void(const Color&)> setColor;

    // Callbacks.
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // Sequence timeline.
    std::vector<Entry> entries;  // ordered by start time, ties in insertion order
    double lastStart = 0;        // where Join puts the next element
    double timeline = 0;         // where the children were last moved to

private:
    bool Fire(std::function<void()>& slot);  // false when the callback killed the tween
    void CaptureStart();
    glm::vec4 Read() const;
    void Write(const glm::vec4& v);
    bool Apply(int64_t loop, double localTime, bool callbacks);
    void ApplyValue(float u);
    bool MoveTimeline(double target, bool callbacks);
    void Rewind();  // back to the start value, ready to play again (a sequence restarting)
    void RewindChildren();
    void BuildPath();
    glm::vec3 PathPoint(float t) const;
    glm::vec3 SegmentPoint(int segment, float u) const;
};

}  // namespace engine
