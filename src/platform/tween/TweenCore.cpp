/*
 * Runs one tween or a whole sequence. Goto turns an absolute time into a loop number and a time
 * within that loop, and fires the callbacks. Apply turns these into progress, which ApplyValue
 * eases and writes to the target, or into a timeline position, from which MoveTimeline calls Goto
 * on the children. CaptureStart has to run before values are written, so Goto calls it on first
 * leaving the delay. A callback may kill the tween, so the steps report whether it is still active
 * and Goto stops when it is not.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

constexpr double kEpsilon = 1e-6;  // the engine's own tolerance for "this much time has passed"

// a * (1 - t) + b * t is exactly a at t = 0 and exactly b at t = 1, unlike a + (b - a) * t.
template <class V> V Mix(const V& a, const V& b, float t) { return a * (1 - t) + b * t; }

// The offset of a punch at eased progress t, as a fraction of the punch: 2 * vibrato half swings that shrink
// linearly to nothing; swings against the punch are scaled by the elasticity.
float PunchOffset(float t, int vibrato, float elasticity) {
    if (!(t > 0) || t >= 1) return 0;
    const int swings = 2 * std::max(1, vibrato);
    const float x = t * static_cast<float>(swings);
    // Just below t = 1 the float product can round up to swings itself; the min keeps that in the
    // last half swing.
    const int swing = std::min(static_cast<int>(x), swings - 1);
    // With vibrato 2 the four half swings have amplitudes 1, 0.75, 0.5 and 0.25, and the second
    // and fourth go against the punch.
    const float amplitude = static_cast<float>(swings - swing) / static_cast<float>(swings);
    const float side = swing % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return side * amplitude * std::sin(std::numbers::pi_v<float> * (x - static_cast<float>(swing)));
}

// Height of equal parabolic hops over linear progress t, 1 at the top of each hop.
float JumpArc(float t, int jumps) {
    if (!(t > 0) || t >= 1) return 0;
    const float x = t * static_cast<float>(std::max(1, jumps));
    // With 2 jumps, t = 0.25 gives f = 0.5 and height 1, and t = 0.5 gives f = 0, the landing
    // between the hops.
    const float f = x - std::floor(x);
    return 4 * f * (1 - f);
}

}  // namespace

void TweenCore::Reset(TweenKind newKind, uint32_t newIndex, uint64_t newSerial) {
    // Has to come first: it clears the callbacks, path and entries of the last use, but also sets
    // the state to Free and the serial to 0.
    Release();
    kind = newKind;
    state = State::Active;
    index = newIndex;
    serial = newSerial;
    createdFrame = 0;
    parent = nullptr;
    transform = nullptr;
    targetId = linkId = nullptr;
    delay = duration = position = 0;
    loops = 1;
    loopType = LoopType::Restart;
    loopsDone = 0;
    ease = kind == TweenKind::Punch ? Ease::Linear : kDefaultEase;  // a punch carries its own shape
    overshoot = kDefaultOvershoot;
    unscaled = paused = relative = snapping = false;
    started = completed = startSet = false;
    local = false;
    // -1 means all axes; ApplyValue takes 0 and above as a single one.
    axis = -1;
    from = to = glm::vec4(0);
    qFrom = qTo = glm::quat(1, 0, 0, 0);
    jumpPower = 0;
    jumps = 1;
    vibrato = 10;
    elasticity = 1;
    pathType = PathType::CatmullRom;
    resolution = 10;
    lastStart = timeline = 0;
}

void TweenCore::Release() {
    state = State::Free;
    serial = 0;
    parent = nullptr;
    life.reset();
    link.reset();
    // Emptying the functions also destroys what they captured, so a free core keeps none of those
    // objects alive.
    getFloat = nullptr;
    setFloat = nullptr;
    getVector = nullptr;
    setVector = nullptr;
    getColor = nullptr;
    setColor = nullptr;
    onStart = onUpdate = onStepComplete = onComplete = nullptr;
    path.clear();
    pathLengths.clear();
    entries.clear();
}

double TweenCore::TotalLength() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once, before the first loop: delay 1, duration 2 and 3 loops give 7.
    return delay + duration * loops;
}

bool TweenCore::Fire(std::function<void()>& slot) {
    if (slot) {
        // Run a moved-out copy: the callback may replace its own slot.
        std::function<void()> fn = std::move(slot);
        // A moved-from std::function may hold anything, so the slot is emptied to make the test
        // after the call reliable.
        slot = nullptr;
        fn();
        if (!slot) slot = std::move(fn);
    }
    return state == State::Active;
}

// The target time counts from the start of the delay. With delay 1, duration 2 and 3 loops, target
// 4 gives t = 3, done = 1 and local = 1: one loop is over and the second is half way.
bool TweenCore::Goto(double target, bool callbacks) {
    if (state != State::Active) return false;
    if (TargetGone()) {
        Kill();
        return false;
    }
    target = std::clamp(target, 0.0, TotalLength());
    position = target;
    if (target + kEpsilon < delay) {  // waiting, or sent back into the delay by a sequence
        // Going back into the delay restores the start value. started stays true, so the start is
        // not captured again and onStart does not fire twice.
        if (started) {
            loopsDone = 0;
            completed = false;
            return Apply(0, 0, false);
        }
        return true;
    }
    if (!started) {
        // Set before the capture and the callback, so that a nested Goto from either does not
        // start the tween again.
        started = true;
        CaptureStart();
        if (callbacks && !Fire(onStart)) return false;
    }

    const double t = std::max(0.0, target - delay);
    int64_t done;  // loops finished at this position
    if (duration <= 0) {
        done = loops < 0 ? loopsDone + 1 : loops;  // an instant loop ends at every step
    } else {
        // The tolerance ends a loop when added frame times fall just short: with duration 0.3, t =
        // 0.2999999 counts as 1 loop, not 0.
        done = static_cast<int64_t>(std::floor((t + kEpsilon) / duration));
        if (loops >= 0) done = std::min<int64_t>(done, loops);
    }
    const bool finished = loops >= 0 && done >= loops;
    // A finished tween stays at the end of its last loop; done itself would name a loop that does
    // not exist.
    const int64_t loop = finished ? loops - 1 : done;
    const double local = finished ? duration : std::clamp(t - static_cast<double>(done) * duration, 0.0, duration);

    // Closes each loop passed since the last call, in order. After a long frame that spans three
    // loops, three end values are applied and onStepComplete fires three times.
    while (loopsDone < done) {
        if (!Apply(loopsDone, duration, callbacks)) return false;
        ++loopsDone;
        if (callbacks && !Fire(onStepComplete)) return false;
        const bool another = loops < 0 || loopsDone < loops;
        // A restarting sequence needs its children back at their starts before the next loop. A
        // yoyo does not: its next loop runs the timeline back from where it is.
        if (kind == TweenKind::Sequence && loopType == LoopType::Restart && another) RewindChildren();
    }
    if (done < loopsDone) {  // moved back, inside a playing-backwards sequence
        loopsDone = done;
        completed = false;
    }
    if (!Apply(loop, local, callbacks)) return false;
    // Not tied to callbacks, so moves made while a parent sequence runs backward are reported too.
    if (!Fire(onUpdate)) return false;
    if (finished && !completed) {
        // Set before the callback, so that a nested Goto does not fire onComplete twice.
        completed = true;
        if (callbacks && !Fire(onComplete)) return false;
    }
    return state == State::Active;
}

void TweenCore::CompleteNow() {
    if (state != State::Active) return;
    // Goto needs a finite target: with 4 loops done, loops becomes 5.
    if (loops < 0) loops = static_cast<int>(loopsDone + 1);  // finish the running loop of an endless tween
    Goto(TotalLength(), true);
}

void TweenCore::Rewind() {
    if (TargetGone()) {
        Kill();
        return;
    }
    // A tween that has not started has no captured start, and applying progress 0 would write the
    // zeros from Reset to the target.
    if (started) {
        if (kind == TweenKind::Sequence) RewindChildren();
        else ApplyValue(0);
    }
    // started is left alone, so the next pass reuses the captured start value.
    position = 0;
    loopsDone = 0;
    completed = false;
}

void TweenCore::RewindChildren() {
    // Latest first, so that where children share a property the earliest one's start value is what remains.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        it->fired = false;
        if (it->child && it->child->state == State::Active) it->child->Rewind();
    }
    timeline = 0;
}

// Odd yoyo loops run backward: with duration 2, loop 1 at local time 0.5 gives u = 0.25, turned
// into 0.75. A duration of 0 counts as progress 1 before that turn.
bool TweenCore::Apply(int64_t loop, double localTime, bool callbacks) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (kind == TweenKind::Sequence) return MoveTimeline(backward ? duration - localTime : localTime, callbacks);
    float u = duration > 0 ? static_cast<float>(localTime / duration) : 1.0f;
    if (backward) u = 1 - u;
    ApplyValue(u);
    return state == State::Active;
}

bool TweenCore::MoveTimeline(double target, bool callbacks) {
    if (target >= timeline) {
        for (Entry& e : entries) {
            // Entries are sorted by start, so the rest lie ahead as well.
            if (e.start > target + kEpsilon) break;
            if (!e.child) {
                if (!e.fired) {
                    // Marked even when callbacks are off, so an entry passed silently does not
                    // fire later in the same pass.
                    e.fired = true;
                    if (callbacks && !Fire(e.callback)) return false;
                }
                continue;
            }
            TweenCore& child = *e.child;
            // A completed child is skipped, so it does not write over a later child that shares
            // its property.
            if (child.state != State::Active || child.completed) continue;
            // A child's time counts from its entry: timeline 5 with start 3 is Goto(2).
            child.Goto(target - e.start, callbacks);  // a child that dies leaves the rest playing
            // A callback in the child may have killed this sequence, so the entries must not be
            // walked further.
            if (state != State::Active) return false;
        }
    } else {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->start >= target) it->fired = false;  // ahead again: fires on the next pass forward
            TweenCore* child = it->child;
            if (!child || child->state != State::Active || !child->started) continue;
            // Before the child's start the difference is negative; Goto clamps it to 0, which puts
            // the start value back.
            child->Goto(target - it->start, false);
            if (state != State::Active) return false;
        }
    }
    timeline = target;
    return true;
}

glm::vec4 TweenCore::Read() const {
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
        case TweenKind::Path: return glm::vec4(local ? transform->localPosition() : transform->position(), 0);
        case TweenKind::Scale:
        case TweenKind::Punch: return glm::vec4(transform->localScale(), 0);
        case TweenKind::Vector: return getVector ? glm::vec4(getVector(), 0) : from;
        case TweenKind::Float: return getFloat ? glm::vec4(getFloat(), 0, 0, 0) : from;
        case TweenKind::Color: return getColor ? getColor().ToVec4() : from;
        // Rotations live in qFrom and qTo, and a sequence has no value of its own.
        case TweenKind::Rotation:
        case TweenKind::Sequence: break;
    }
    return from;
}

void TweenCore::Write(const glm::vec4& v) {
    switch (kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
        case TweenKind::Path:
            if (local) transform->SetLocalPosition(glm::vec3(v));
            else transform->SetPosition(glm::vec3(v));
            break;
        case TweenKind::Scale:
        case TweenKind::Punch: transform->SetLocalScale(glm::vec3(v)); break;
        case TweenKind::Vector:
            if (setVector) setVector(glm::vec3(v));
            break;
        case TweenKind::Float:
            if (setFloat) setFloat(v.x);
            break;
        case TweenKind::Color:
            if (setColor) setColor(Color(v.x, v.y, v.z, v.w));
            break;
        case TweenKind::Rotation:
        case TweenKind::Sequence: break;
    }
}

void TweenCore::CaptureStart() {
    switch (kind) {
        case TweenKind::Sequence: return;
        case TweenKind::Rotation:
            if (!startSet) qFrom = local ? transform->localRotation() : transform->rotation();
            // Multiplying on the right applies the turn about the axes of the start rotation, not
            // those of the world or parent.
            if (relative) qTo = qFrom * qTo;
            return;
        // relative plays no part here, as a punch is already an offset from its start.
        case TweenKind::Punch: from = Read(); return;
        default: break;
    }
    if (!startSet) from = Read();
    if (kind == TweenKind::Path) {
        // The points are shifted before the start is inserted; the other way round the start would
        // be shifted too.
        if (relative)
            for (glm::vec3& p : path) p += glm::vec3(from);
        path.insert(path.begin(), glm::vec3(from));
        BuildPath();
        return;
    }
    // Starting at 3, a relative 2 ends at 5.
    if (relative) to += from;
}

void TweenCore::ApplyValue(float u) {
    const float e = EaseValue(ease, u, overshoot);
    switch (kind) {
        case TweenKind::Rotation: {
            // Progress outside 0 to 1, as Back and Elastic give, is held at the nearer end, so
            // rotations do not swing past it.
            const glm::quat q = e <= 0 ? qFrom : e >= 1 ? qTo : glm::normalize(glm::slerp(qFrom, qTo, e));
            if (local) transform->SetLocalRotation(q);
            else transform->SetRotation(q);
            return;
        }
        case TweenKind::Punch: Write(from + to * PunchOffset(e, vibrato, elasticity)); return;
        case TweenKind::Jump: {
            glm::vec4 p = Mix(from, to, e);
            p.y += jumpPower * JumpArc(u, jumps);  // hops keep even timing whatever the ease
            if (snapping) p = glm::round(p);
            Write(p);
            return;
        }
        case TweenKind::Path: Write(glm::vec4(PathPoint(e), 0)); return;
        case TweenKind::Sequence: return;
        default: break;
    }
    glm::vec4 v = Mix(from, to, e);
    if (snapping) v = glm::round(v);
    if (axis >= 0) {
        glm::vec4 current = Read();
        // Just this component changes, in the value as it is now: axis 1 with v.y = 5 turns (2, 0,
        // 7) into (2, 5, 7).
        current[axis] = v[axis];
        v = current;
    }
    Write(v);
}

// Fills pathLengths with the curve length up to each sample, resolution samples to a segment after
// the leading 0. PathPoint relies on this layout: 3 points at resolution 10 give 21 entries.
void TweenCore::BuildPath() {
    pathLengths.clear();
    const int segments = static_cast<int>(path.size()) - 1;
    if (segments < 1) return;
    // A straight segment needs no inner samples. The field itself is changed because PathPoint
    // divides by it later.
    if (pathType == PathType::Linear || resolution < 1) resolution = 1;
    float length = 0;
    glm::vec3 previous = path[0];
    pathLengths.push_back(0);
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= resolution; ++k) {
            const glm::vec3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(resolution));
            length += glm::distance(previous, p);
            pathLengths.push_back(length);
            previous = p;
        }
    }
}

glm::vec3 TweenCore::PathPoint(float t) const {
    const int segments = static_cast<int>(path.size()) - 1;
    if (segments < 1) return glm::vec3(from);
    if (t <= 0) return path.front();
    if (t >= 1) return path.back();
    // Walk the sampled arc length so that the speed along the path follows the ease, not the spacing of points.
    float along;  // in segments
    const float total = pathLengths.back();
    // With all samples in one place there is no length to walk, so progress is shared evenly among
    // the segments.
    if (total <= 0) {
        along = t * static_cast<float>(segments);
    } else {
        const float d = t * total;
        // With lengths 0, 1, 3 and d = 2 the search stops at 3, so k = 1 and f = 0.5. At
        // resolution 1, along is 1.5, the middle of the second segment.
        const auto it = std::upper_bound(pathLengths.begin(), pathLengths.end(), d);
        const int k =
            std::clamp(static_cast<int>(it - pathLengths.begin()) - 1, 0, static_cast<int>(pathLengths.size()) - 2);
        const float span = pathLengths[k + 1] - pathLengths[k];
        const float f = span > 0 ? (d - pathLengths[k]) / span : 0;
        along = (static_cast<float>(k) + f) / static_cast<float>(resolution);
    }
    // Rounding can bring along up to segments, which would index past the last segment.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    return SegmentPoint(segment, along - static_cast<float>(segment));
}

glm::vec3 TweenCore::SegmentPoint(int segment, float u) const {
    const glm::vec3& p1 = path[segment];
    const glm::vec3& p2 = path[segment + 1];
    if (pathType == PathType::Linear) return Mix(p1, p2, u);
    // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
    const glm::vec3& p0 = segment > 0 ? path[segment - 1] : p1;
    const glm::vec3& p3 = segment + 2 < static_cast<int>(path.size()) ? path[segment + 2] : p2;
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

bool TweenCore::Accepts(const TweenCore& child) const {
    if (kind != TweenKind::Sequence || state != State::Active || started) return false;
    if (&child == this || child.state != State::Active || child.started || child.parent) return false;
    // Walking up the parents refuses a sequence that already contains this one; such a ring would
    // make Goto call itself without end.
    for (const TweenCore* p = parent; p; p = p->parent)
        if (p == &child) return false;
    return true;
}

// Checks nothing about the child itself; the conditions for a valid one are in Accepts.
void TweenCore::AddChild(double start, TweenCore& child) {
    child.parent = this;
    if (child.loops < 0) {  // an endless loop has no place on a timeline
        Log::Warning("A tween with endless loops was put in a sequence; it plays one loop there");
        // Has to precede the TotalLength call below, which would otherwise make this sequence
        // infinitely long.
        child.loops = 1;
    }
    Entry entry;
    entry.start = start;
    entry.child = &child;
    // upper_bound puts the new entry behind those with the same start, so equal times play in the
    // order they were added.
    const auto at =
        std::upper_bound(entries.begin(), entries.end(), start, [](double s, const Entry& e) { return s < e.start; });
    entries.insert(at, std::move(entry));
    // A child at 2 with delay 1 and duration 3 needs a sequence at least 6 long.
    duration = std::max(duration, start + child.TotalLength());
    lastStart = start;
}

void TweenCore::AddCallback(double start, std::function<void()> fn) {
    Entry entry;
    entry.start = start;
    entry.callback = std::move(fn);
    const auto at =
        std::upper_bound(entries.begin(), entries.end(), start, [](double s, const Entry& e) { return s < e.start; });
    entries.insert(at, std::move(entry));
    // A callback behind the last child lengthens the sequence; otherwise the timeline would end
    // before reaching it. Unlike in AddChild, lastStart stays as it is.
    duration = std::max(duration, start);
}

}  // namespace engine
