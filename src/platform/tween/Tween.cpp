/*
 * Builds tweens: a factory takes a core from TweenSystem, fills in kind, target and end value, and
 * wraps it in a handle. Nothing moves here, and apart from Float the start value is left for
 * TweenCore::CaptureStart to read when the tween starts. Tweens on a transform carry its address
 * as targetId, the same address that KillTweensOf hands to the system.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

namespace {

TweenSystem& System() { return Engine::Get().System<TweenSystem>(); }

TweenCore& Make(TweenKind kind, float duration) {
    TweenCore& core = System().Create(kind);
    // A negative duration becomes 0, which TweenCore::Goto treats as an instant tween.
    core.duration = std::max(0.0f, duration);
    return core;
}

// Adds what ties a tween to a transform: the pointer to write through, the address to search by,
// and the target's life token, which the core holds until its Release.
TweenCore& Make(TweenKind kind, Transform& target, float duration) {
    TweenCore& core = Make(kind, duration);
    core.transform = &target;
    core.targetId = &target;
    core.life = target.Life();
    return core;
}

TweenCore& MakeMove(Transform& target, const glm::vec3& to, float duration, bool local) {
    TweenCore& core = Make(TweenKind::Position, target, duration);
    // The fourth component is padding: TweenCore::Write passes just x, y and z to a transform.
    core.to = glm::vec4(to, 0);
    core.local = local;
    return core;
}

TweenCore& MakeRotate(Transform& target, const glm::quat& to, float duration, bool local) {
    TweenCore& core = Make(TweenKind::Rotation, target, duration);
    core.qTo = to;
    core.local = local;
    return core;
}

TweenCore& MakeJump(Transform& target, const glm::vec3& to, float power, int jumps, float duration, bool local) {
    TweenCore& core = Make(TweenKind::Jump, target, duration);
    core.to = glm::vec4(to, 0);
    core.jumpPower = power;
    // At least one hop, since the count multiplies the progress in JumpArc.
    core.jumps = std::max(1, jumps);
    core.local = local;
    return core;
}

TweenCore& MakePath(Transform& target, const std::vector<glm::vec3>& points, float duration, PathType type,
                    int resolution, bool local) {
    TweenCore& core = Make(TweenKind::Path, target, duration);
    // The points are copied, so the caller's vector may go away. The start point is not among them
    // yet; CaptureStart puts it in front later.
    core.path.assign(points.begin(), points.end());
    core.pathType = type;
    // At least 1, because BuildPath and PathPoint divide by it.
    core.resolution = std::max(1, resolution);
    core.local = local;
    return core;
}

}  // namespace

TweenHandle Tween::Move(Transform& target, const glm::vec3& to, float duration) {
    return TweenHandle(MakeMove(target, to, duration, false));
}

TweenHandle Tween::LocalMove(Transform& target, const glm::vec3& to, float duration) {
    return TweenHandle(MakeMove(target, to, duration, true));
}

TweenHandle Tween::MoveAxis(Transform& target, int axis, float to, float duration, bool local) {
    TweenCore& core = MakeMove(target, glm::vec3(to), duration, local);
    // The number was spread over x, y and z, and the axis says which one counts. Moves on x and on
    // y of one transform can therefore run side by side.
    core.axis = axis;
    return TweenHandle(core);
}

TweenHandle Tween::Rotate(Transform& target, const glm::vec3& eulerDegrees, float duration) {
    // Becoming a quaternion loses whole turns: 360 degrees about an axis ends in the same
    // orientation as 0.
    return TweenHandle(MakeRotate(target, EulerToQuat(eulerDegrees), duration, false));
}

TweenHandle Tween::Rotate(Transform& target, const glm::quat& to, float duration) {
    return TweenHandle(MakeRotate(target, to, duration, false));
}

TweenHandle Tween::LocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration) {
    return TweenHandle(MakeRotate(target, EulerToQuat(eulerDegrees), duration, true));
}

TweenHandle Tween::LocalRotate(Transform& target, const glm::quat& to, float duration) {
    return TweenHandle(MakeRotate(target, to, duration, true));
}

TweenHandle Tween::Scale(Transform& target, const glm::vec3& to, float duration) {
    TweenCore& core = Make(TweenKind::Scale, target, duration);
    core.to = glm::vec4(to, 0);
    return TweenHandle(core);
}

TweenHandle Tween::PunchScale(Transform& target, const glm::vec3& punch, float duration, int vibrato,
                              float elasticity) {
    TweenCore& core = Make(TweenKind::Punch, target, duration);
    // For a punch this is an offset, not an end value: PunchOffset scales it and ApplyValue adds
    // it to the start scale.
    core.to = glm::vec4(punch, 0);
    core.vibrato = std::max(1, vibrato);
    // Elasticity 0 removes the swings against the punch, and 1 gives them their full size.
    core.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return TweenHandle(core);
}

TweenHandle Tween::Jump(Transform& target, const glm::vec3& to, float power, int jumps, float duration) {
    return TweenHandle(MakeJump(target, to, power, jumps, duration, false));
}

TweenHandle Tween::LocalJump(Transform& target, const glm::vec3& to, float power, int jumps, float duration) {
    return TweenHandle(MakeJump(target, to, power, jumps, duration, true));
}

TweenHandle Tween::Path(Transform& target, const std::vector<glm::vec3>& points, float duration, PathType type,
                        int resolution) {
    return TweenHandle(MakePath(target, points, duration, type, resolution, false));
}

TweenHandle Tween::LocalPath(Transform& target, const std::vector<glm::vec3>& points, float duration, PathType type,
                             int resolution) {
    return TweenHandle(MakePath(target, points, duration, type, resolution, true));
}

TweenHandle Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    TweenCore& core = Make(TweenKind::Float, duration);
    core.from.x = from;
    core.to.x = to;
    // The start is already known, and this flag stops CaptureStart from reading one.
    core.startSet = true;
    core.setFloat = std::move(onValue);
    return TweenHandle(core);
}

TweenHandle Tween::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    // startSet stays false, so the getter runs when the delay is over and changes made to the
    // value until then still count.
    TweenCore& core = Make(TweenKind::Float, duration);
    core.getFloat = std::move(getter);
    core.setFloat = std::move(setter);
    core.to.x = to;
    return TweenHandle(core);
}

TweenHandle Tween::VectorTo(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                            const glm::vec3& to, float duration) {
    TweenCore& core = Make(TweenKind::Vector, duration);
    core.getVector = std::move(getter);
    core.setVector = std::move(setter);
    core.to = glm::vec4(to, 0);
    return TweenHandle(core);
}

TweenHandle Tween::ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                           float duration) {
    TweenCore& core = Make(TweenKind::Color, duration);
    core.getColor = std::move(getter);
    core.setColor = std::move(setter);
    // Alpha is the fourth component and is eased along with the others.
    core.to = to.ToVec4();
    return TweenHandle(core);
}

// The length starts at 0 and grows as AddChild and AddCallback insert entries.
SequenceHandle Tween::NewSequence() { return SequenceHandle(Make(TweenKind::Sequence, 0)); }

int Tween::KillTweensOf(const Transform& target, bool complete) { return System().KillTweensOf(&target, complete); }

int Tween::KillTweensOf(const Object& target, bool complete) {
    int killed = System().KillTweensOf(&target, complete);
    // Tweens made on a transform carry the transform's address, not the scene object's, so a
    // second search is needed. Two killed under the object and three under its transform return 5.
    if (const auto* object = dynamic_cast<const SceneObject*>(&target))
        killed += System().KillTweensOf(&object->transform(), complete);
    return killed;
}

int Tween::KillAll(bool complete) { return System().KillAll(complete); }

}  // namespace engine
