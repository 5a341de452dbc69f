/*
 * Picks one virtual camera at each late update and moves the main camera to its pose, blending
 * when the choice changes. Enabled virtual cameras sit in a shared list; ManualUpdate asks
 * FindLive for the winner, calls UpdateState on it, mixes in the previous camera or a frozen pose
 * while a blend runs, and hands the result to Apply. The brain advances just the live camera and
 * the one it blends out of; a newly chosen camera snaps into place.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <stb/stb_perlin.h>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"

namespace engine {

ENGINE_RECORD(LensSettings, "LensSettings") {
    t.Field("fieldOfView", &LensSettings::fieldOfView)
        .Field("nearClipPlane", &LensSettings::nearClipPlane)
        .Field("farClipPlane", &LensSettings::farClipPlane);
}
ENGINE_RECORD(CameraNoise, "CameraNoise") {
    t.Field("positionAmplitude", &CameraNoise::positionAmplitude)
        .Field("rotationAmplitude", &CameraNoise::rotationAmplitude)
        .Field("frequency", &CameraNoise::frequency)
        .Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain);
}
ENGINE_ENUM(FollowBinding, {{"World", FollowBinding::World}, {"Target", FollowBinding::Target}});
ENGINE_COMPONENT(VirtualCamera, "VirtualCamera") {
    t.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("binding", &VirtualCamera::binding)
        .Field("damping", &VirtualCamera::damping)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("lookAtDamping", &VirtualCamera::lookAtDamping)
        .Field("lens", &VirtualCamera::lens)
        .Field("noise", &VirtualCamera::noise);
}
ENGINE_ENUM(BlendStyle, {{"Cut", BlendStyle::Cut},
                         {"EaseInOut", BlendStyle::EaseInOut},
                         {"EaseIn", BlendStyle::EaseIn},
                         {"EaseOut", BlendStyle::EaseOut},
                         {"Linear", BlendStyle::Linear}});
ENGINE_RECORD(CameraBlend, "CameraBlend") { t.Field("style", &CameraBlend::style).Field("time", &CameraBlend::time); }
ENGINE_COMPONENT(CameraBrain, "CameraBrain") {
    t.Field("defaultBlend", &CameraBrain::defaultBlend).Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

namespace {
// Raw pointers, valid because OnEnable adds and OnDisable removes them. The function-local list
// exists by its first use, whatever the start-up order.
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> list;
    return list;
}
uint64_t gActivations = 0;

// Share of the remaining gap closed in `dt` with a damping time of `seconds` (95% after that time).
float DampFactor(float seconds, float dt) { return seconds <= 0 ? 1.0f : 1.0f - std::exp(-3.0f * dt / seconds); }

CameraState Mix(const CameraState& a, const CameraState& b, float w) {
    CameraState out;
    out.position = glm::mix(a.position, b.position, w);
    out.rotation = SlerpClamped(a.rotation, b.rotation, w);
    out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * w;
    out.nearClipPlane = a.nearClipPlane + (b.nearClipPlane - a.nearClipPlane) * w;
    out.farClipPlane = a.farClipPlane + (b.farClipPlane - a.farClipPlane) * w;
    return out;
}
}  // namespace

// ---------------------------------------------------------------- VirtualCamera

void VirtualCamera::OnEnable() {
    // A growing number lets FindLive settle equal priorities in favour of the latest. Clearing
    // hasState_ makes the next update snap.
    activation_ = ++gActivations;
    hasState_ = false;
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Enabled(), this); }

const CameraState& VirtualCamera::UpdateState(float dt, bool reset) {
    Transform& own = transform();
    const bool snap = reset || !hasState_;
    // Without a follow target the camera's own transform is the goal.
    glm::vec3 desired = own.position();
    if (Transform* target = follow.get())
        desired =
            target->position() + (binding == FollowBinding::World ? followOffset : target->rotation() * followOffset);
    // The share of the gap closed depends on elapsed time, not on frame count: with damping 0.5, a
    // step of 1/60 s closes about 9.5% and one of 0.5 s about 95%.
    if (snap) base_.position = desired;
    else
        for (int axis = 0; axis < 3; ++axis)
            base_.position[axis] += (desired[axis] - base_.position[axis]) * DampFactor(damping[axis], dt);

    glm::quat aim = own.rotation();
    if (Transform* target = lookAt.get()) {
        // Aims from the damped position, so this has to come after the position step.
        const glm::vec3 toward = target->position() + lookAtOffset - base_.position;
        // Too close to the target there is no usable direction; the last rotation is kept, or on
        // the first update the transform's own.
        if (glm::dot(toward, toward) > 1e-10f) aim = LookRotation(toward);
        else if (hasState_) aim = base_.rotation;
    }
    base_.rotation = snap ? aim : SlerpClamped(base_.rotation, aim, DampFactor(lookAtDamping, dt));
    base_.fieldOfView = lens.fieldOfView;
    base_.nearClipPlane = lens.nearClipPlane;
    base_.farClipPlane = lens.farClipPlane;
    hasState_ = true;
    // Writes the pose before noise: the transform is read back above, so noise written here would
    // leak into the next pose. A camera with no targets leaves its transform alone.
    if (follow || lookAt) own.SetPositionAndRotation(base_.position, base_.rotation);

    state_ = base_;
    noiseTime_ += dt * noise.frequency * noise.frequencyGain;
    if (noise.amplitudeGain != 0) {
        // The channel offset makes each axis read a different line of the noise field, so the six
        // values do not move together.
        auto wave = [&](float channel) { return stb_perlin_noise3(noiseTime_, channel * 17.31f, 0.5f, 0, 0, 0); };
        const glm::vec3 shift = glm::vec3(wave(1), wave(2), wave(3)) * noise.positionAmplitude * noise.amplitudeGain;
        const glm::vec3 turn = glm::vec3(wave(4), wave(5), wave(6)) * noise.rotationAmplitude * noise.amplitudeGain;
        // The shift is in camera axes, hence the rotation into the world; the turn is multiplied
        // on the right to act about the camera's own axes.
        state_.position += base_.rotation * shift;
        state_.rotation = base_.rotation * EulerToQuat(turn);
    }
    return state_;
}

// ---------------------------------------------------------------- CameraBrain

VirtualCamera* CameraBrain::FindLive() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Enabled())
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
            best = v;
    return best;
}

float CameraBrain::Ease(BlendStyle style, float t) {
    // Halfway through (t = 0.5), EaseIn gives 0.25, EaseOut 0.75, and Linear and EaseInOut 0.5.
    // The clamp covers a last step that overshoots the blend time.
    t = Clamp01(t);
    switch (style) {
        case BlendStyle::Cut: return 1;
        case BlendStyle::Linear: return t;
        case BlendStyle::EaseIn: return t * t;
        case BlendStyle::EaseOut: return 1 - (1 - t) * (1 - t);
        case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    }
    return t;
}

void CameraBrain::OnCreate() { camera_ = GetComponent<Camera>(); }

void CameraBrain::OnLateUpdate() { ManualUpdate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraBrain::ManualUpdate(float dt) {
    VirtualCamera* next = FindLive();
    bool becameLive = false;
    if (next != live_.get()) {
        // Blending needs a camera on both ends; the first one to go live, or a replacement for one
        // already gone, cuts in at once.
        const bool blend = live_ && next && defaultBlend.style != BlendStyle::Cut && defaultBlend.time > 0;
        if (blend) {
            if (blending_) {
                // A change in mid-blend starts from the pose last shown, as starting from either
                // camera could make the picture jump.
                frozen_ = output_;
                from_.Reset();
            } else {
                from_ = live_.get();
            }
            blending_ = true;
            blendElapsed_ = 0;
            blendDuration_ = defaultBlend.time;
            blendStyle_ = defaultBlend.style;
        } else {
            blending_ = false;
        }
        live_ = next;
        becameLive = true;
    }
    if (!live_) {
        // With nothing live the main camera stays where it was.
        blending_ = false;
        return;
    }
    CameraState out = live_->UpdateState(dt, becameLive);
    if (blending_) {
        blendElapsed_ += dt;
        const float t = blendDuration_ > 0 ? blendElapsed_ / blendDuration_ : 1.0f;
        CameraState source = frozen_;
        // The outgoing camera keeps moving during the blend. Its pose is also copied to frozen_,
        // so the blend can go on from there if the camera disappears.
        if (VirtualCamera* from = from_.get()) source = frozen_ = from->UpdateState(dt, false);
        out = Mix(source, out, Ease(blendStyle_, t));
        if (t >= 1) {
            blending_ = false;
            from_.Reset();
        }
    }
    Apply(out);
}

void CameraBrain::Apply(const CameraState& state) {
    output_ = state;
    transform().SetPositionAndRotation(state.position, state.rotation);
    // Covers a Camera added after OnCreate ran.
    if (!camera_) camera_ = GetComponent<Camera>();
    if (camera_) {
        camera_->fieldOfView = state.fieldOfView;
        camera_->nearClipPlane = state.nearClipPlane;
        camera_->farClipPlane = state.farClipPlane;
    }
}

}  // namespace engine
