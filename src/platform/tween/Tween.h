#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Transform;

// Starts tweens. Every tween takes its start value when it starts (after its delay), eases with out-quad
// unless told otherwise, runs in scaled time unless SetUpdate(true), and ends exactly on its end value in the
// frame where delay + duration have passed. A tween on a transform dies silently with its object.
//   Tween::Move(ammo, target, 0.4f).SetEase(Ease::InCubic).OnComplete([this] { Drop(); });
class Tween {
public:
    // Positions: world, or local to the parent; the single-axis forms leave the other axes to other code.
    static TweenHandle Move(Transform& target, const glm::vec3& to, float duration);
    static TweenHandle MoveX(Transform& target, float to, float duration) {
        return MoveAxis(target, 0, to, duration, false);
    }
    static TweenHandle MoveY(Transform& target, float to, float duration) {
        return MoveAxis(target, 1, to, duration, false);
    }
    static TweenHandle MoveZ(Transform& target, float to, float duration) {
        return MoveAxis(target, 2, to, duration, false);
    }
    static TweenHandle LocalMove(Transform& target, const glm::vec3& to, float duration);
    static TweenHandle LocalMoveX(Transform& target, float to, float duration) {
        return MoveAxis(target, 0, to, duration, true);
    }
    static TweenHandle LocalMoveY(Transform& target, float to, float duration) {
        return MoveAxis(target, 1, to, duration, true);
    }
    static TweenHandle LocalMoveZ(Transform& target, float to, float duration) {
        return MoveAxis(target, 2, to, duration, true);
    }

    // Rotations take the short way round; Euler angles are in degrees.
    static TweenHandle Rotate(Transform& target, const glm::vec3& eulerDegrees, float duration);
    static TweenHandle Rotate(Transform& target, const glm::quat& to, float duration);
    static TweenHandle LocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration);
    static TweenHandle LocalRotate(Transform& target, const glm::quat& to, float duration);

    // Local scale.
    static TweenHandle Scale(Transform& target, const glm::vec3& to, float duration);
    static TweenHandle Scale(Transform& target, float to, float duration) {
        return Scale(target, glm::vec3(to), duration);
    }
    // Swings the local scale out by `punch` and back, vibrato times, each swing smaller, ending where it began.
    // Elasticity (0..1) is how far the swings go past the start the other way. Linear unless eased.
    static TweenHandle PunchScale(Transform& target, const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1);

    // Moves to `to` while hopping `jumps` times up to `power` above the straight line (world or parent up).
    static TweenHandle Jump(Transform& target, const glm::vec3& to, float power, int jumps, float duration);
    static TweenHandle LocalJump(Transform& target, const glm::vec3& to, float power, int jumps, float duration);

    // Follows a path from the current position through `points` at an even speed (shaped by the ease).
    // Resolution: samples per segment for measuring the curve.
    static TweenHandle Path(Transform& target, const std::vector<glm::vec3>& points, float duration,
                            PathType type = PathType::CatmullRom, int resolution = 10);
    static TweenHandle LocalPath(Transform& target, const std::vector<glm::vec3>& points, float duration,
                                 PathType type = PathType::CatmullRom, int resolution = 10);

    // Values. The getter forms read their start when the tween starts. Give SetLink an object the callbacks
    // depend on, so that they never run after it is destroyed.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
    static TweenHandle FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                               float duration);
    static TweenHandle VectorTo(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                                const glm::vec3& to, float duration);
    static TweenHandle ColorTo(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& to,
                               float duration);

    static SequenceHandle NewSequence();

    // Kill the tweens of a transform, or of an object (a scene object's include those of its transform), or
    // every tween; with complete they jump to their ends first. Return how many were killed.
    static int KillTweensOf(const Transform& target, bool complete = false);
    static int KillTweensOf(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);

private:
    static TweenHandle MoveAxis(Transform& target, int axis, float to, float duration, bool local);
};

}  // namespace engine
