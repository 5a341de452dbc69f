/*
 * Turns the tracks of clips into values for objects under a root and writes those values to the
 * objects. Each distinct combination of target, property, index and shape is one binding with its
 * own run of floats in a Pose, so clips that animate the same thing share a slot and can be mixed.
 * The path is SetRoot, then Bind or a first Sample, which resolve the track paths, then Sample, if
 * wanted Blend or Overlay, and last Apply, the one step that changes objects.
 */
#include "platform/anim/AnimationBindings.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {
// The number of floats a property takes in a pose. A rotation takes 4 because poses hold
// quaternions, although its track is keyed with three angles.
int ChannelsOf(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale: return 3;
        case AnimatedProperty::LocalRotation:
        case AnimatedProperty::MaterialColor: return 4;
        default: return 1;
    }
}

// For a material colour the curves x, y, z and w stand for red, green, blue and alpha, in the
// order ReadCurrent and Apply use.
const AnimationCurve& CurveOf(const AnimationTrack& track, int curve) {
    switch (curve) {
        case 0: return track.x;
        case 1: return track.y;
        case 2: return track.z;
        default: return track.w;
    }
}

// A curve whose every evaluation gives the same bits: one key, or keys all at +0 with flat tangents (each
// term of the Hermite sum is then a zero and the sum +0).
bool HoldsOneValue(const AnimationCurve& c, float& value) {
    const auto& keys = c.keys();
    if (keys.empty()) return false;
    value = keys.front().value;
    if (keys.size() == 1) return true;
    // The sign is tested apart because -0 compares equal to 0 but has different bits.
    return std::all_of(keys.begin(), keys.end(), [](const Keyframe& k) {
        return k.value == 0 && !std::signbit(k.value) && k.inTangent == 0 && k.outTangent == 0;
    });
}

// Compares bytes, not numbers: +0 and -0 count as different, and a NaN matches an identical NaN,
// so a cached result is reused only for exactly the same input.
bool SameBits(const void* a, const void* b, size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// A shape name takes priority over the index and is looked up in the renderer's current mesh on
// each call; a named shape without a mesh gives -1.
int ShapeIndex(const SkinnedMeshRenderer& r, int index, const std::string& shape) {
    if (shape.empty()) return index;
    const Mesh* mesh = r.sharedMesh();
    return mesh ? mesh->GetBlendShapeIndex(shape) : -1;
}
}  // namespace

// Everything resolved under the former root is dropped, so each clip is bound again at its next
// use and gets new offsets. Poses filled before this call must not be applied after it.
void AnimationBindings::SetRoot(SceneObject* root) {
    root_ = root;
    bindings_.clear();
    clips_.clear();
    tracks_.clear();
    channelCount_ = 0;
}

// Returns the binding with the same target, property, index and shape, or appends one. Offsets
// follow the order of adding: a position first and a rotation second get offsets 0 and 3, for 7
// channels in all. The target must not be null.
int AnimationBindings::FindOrAdd(SceneObject* target, const AnimationTrack& track) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        if (b.target.get() == target && b.property == track.property && b.index == track.index &&
            b.shape == track.shape)
            return static_cast<int>(i);
    }
    Binding b;
    b.target = target;
    b.property = track.property;
    b.index = track.index;
    b.shape = track.shape;
    b.channels = ChannelsOf(track.property);
    if (track.property == AnimatedProperty::BlendShape) b.renderer = target->GetComponent<SkinnedMeshRenderer>();
    if (track.property == AnimatedProperty::MaterialColor) b.renderer = target->GetComponent<Renderer>();
    b.offset = channelCount_;
    channelCount_ += b.channels;
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size() - 1);
}

void AnimationBindings::Bind(const AnimationClip& clip) { MapOf(clip); }

void AnimationBindings::Reserve(size_t clips, size_t tracks) {
    clips_.reserve(clips);
    tracks_.reserve(tracks);
    bindings_.reserve(tracks);
}

// Finds or builds the record of a clip's tracks. The returned reference points into clips_ and
// holds only until another clip is added or the root changes.
AnimationBindings::ClipMap& AnimationBindings::MapOf(const AnimationClip& clip) {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const ClipMap& m) { return m.clip == &clip; });
    // A record is reused while the clip's address and its number of tracks match; nothing else
    // about the clip is compared.
    if (it != clips_.end() && it->count == clip.tracks.size()) return *it;
    const size_t count = clip.tracks.size();
    // Room is made once, before the loop, and at least doubled: with 4 bindings in a capacity of
    // 4, a clip of one track asks for 8.
    if (const size_t most = bindings_.size() + count; bindings_.capacity() < most)
        bindings_.reserve(std::max(most, 2 * bindings_.capacity()));  // at most one binding per track
    // A clip whose tracks changed since it was bound takes a fresh range; the old one stays unused.
    const size_t first = tracks_.size();
    tracks_.resize(first + count);
    SceneObject* root = root_.get();
    for (size_t i = 0; i < count; ++i) {
        const AnimationTrack& track = clip.tracks[i];
        PreparedTrack& prepared = tracks_[first + i];
        SceneObject* target = nullptr;
        if (root) {
            if (track.path.empty() || track.path == ".") target = root;
            else if (Transform* t = root->transform().Find(track.path)) target = &t->gameObject();
        }
        // A path that leads to no object gives -1. Sample skips such a track, and the path is not
        // searched again while this record is in use.
        prepared.binding = target ? FindOrAdd(target, track) : -1;
        // Bit c stands for curve c: a track with keys on x and z alone has keyed = 1 + 4 = 5. A
        // constant curve also has its value stored, so sampling needs no evaluation.
        for (int c = 0; c < 4; ++c) {
            const AnimationCurve& curve = CurveOf(track, c);
            const auto bit = static_cast<uint8_t>(1 << c);
            if (curve.length()) prepared.keyed |= bit;
            if (HoldsOneValue(curve, prepared.constantValue[c])) prepared.constant |= bit;
        }
    }
    if (it == clips_.end()) it = clips_.insert(clips_.end(), {&clip, first, count});
    else it->first = first, it->count = count;
    return *it;
}

// Fits a pose to the present bindings. A pose of the right size keeps its contents; one of another
// size is filled with zeros and loses what was written.
void AnimationBindings::MakePose(Pose& pose) const {
    if (pose.values.size() != static_cast<size_t>(channelCount_))
        pose.values.assign(static_cast<size_t>(channelCount_), 0);
    if (pose.written.size() != bindings_.size()) pose.written.assign(bindings_.size(), 0);
}

void AnimationBindings::ReadCurrent(const Binding& b, float* out) const {
    SceneObject* o = b.target.get();
    // The target can be destroyed while its binding lives on; its channels then read as 0.
    if (!o) {
        for (int i = 0; i < b.channels; ++i) out[i] = 0;
        return;
    }
    const Transform& t = o->transform();
    switch (b.property) {
        case AnimatedProperty::LocalPosition:
            for (int i = 0; i < 3; ++i) out[i] = t.localPosition()[i];
            break;
        case AnimatedProperty::LocalScale:
            for (int i = 0; i < 3; ++i) out[i] = t.localScale()[i];
            break;
        case AnimatedProperty::LocalRotation: {
            const glm::quat q = t.localRotation();
            // Quaternions lie in a pose as w, x, y, z, the order in which the other methods build
            // them back with glm::quat.
            out[0] = q.w, out[1] = q.x, out[2] = q.y, out[3] = q.z;
            break;
        }
        case AnimatedProperty::Active: out[0] = o->activeSelf() ? 1.f : 0.f; break;
        case AnimatedProperty::BlendShape: {
            auto* r = dynamic_cast<SkinnedMeshRenderer*>(b.renderer.get());
            out[0] = r ? r->GetBlendShapeWeight(ShapeIndex(*r, b.index, b.shape)) : 0;
            break;
        }
        case AnimatedProperty::MaterialColor: {
            Color c = Color::White();
            // The lower bound of 1 lets index 0 through for a renderer without materials, which
            // then reads the default material's colour, as an empty slot does. A missing renderer
            // or an index out of range reads white.
            if (Renderer* r = b.renderer.get(); r && b.index >= 0 && b.index < std::max(1, r->materialCount())) {
                const Material* m =
                    r->materialCount() ? r->sharedMaterials_[static_cast<size_t>(b.index)].get() : nullptr;
                c = m ? m->color : Material::Default()->color;
            }
            out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
            break;
        }
    }
}

float AnimationBindings::SampleCurve(const AnimationTrack& track, PreparedTrack& prepared, int curve, float time,
                                     float current) const {
    const auto bit = static_cast<uint8_t>(1 << curve);
    // A curve without keys passes the object's own value through, so a clip that moves only x
    // leaves y and z as they are.
    if (!(prepared.keyed & bit)) return current;
    if (prepared.constant & bit) return prepared.constantValue[curve];
    return CurveOf(track, curve).Evaluate(time, prepared.segment[curve]);
}

// Makes a quaternion from a track keyed in angles. Axes without keys take their angles from the
// object's current rotation. Both conversions, from quaternion to angles and back, are remembered
// in the prepared track and repeated only when their input changes.
void AnimationBindings::SampleRotation(const AnimationTrack& track, PreparedTrack& prepared, float time,
                                       const float* current, float* out) const {
    glm::vec3 euler(0);
    if ((prepared.keyed & 7) != 7) {
        if (!prepared.eulerKnown || !SameBits(current, prepared.eulerFrom, sizeof prepared.eulerFrom)) {
            const glm::quat q(current[0], current[1], current[2], current[3]);
            // With only y keyed, keyed is 2 and the mask is 5, which asks for x and z.
            prepared.euler = QuatToEulerAxes(q, ~prepared.keyed & 7u);  // only the axes the clip leaves
            std::copy(current, current + 4, prepared.eulerFrom);
            prepared.eulerKnown = true;
        }
        euler = prepared.euler;
    }
    euler = {SampleCurve(track, prepared, 0, time, euler.x), SampleCurve(track, prepared, 1, time, euler.y),
             SampleCurve(track, prepared, 2, time, euler.z)};
    // A rotation that holds still gives the same three angles each frame and skips the conversion.
    if (!prepared.quatKnown || !SameBits(&euler, &prepared.quatFrom, sizeof euler)) {
        prepared.quat = EulerToQuat(euler);
        prepared.quatFrom = euler;
        prepared.quatKnown = true;
    }
    const glm::quat& q = prepared.quat;
    out[0] = q.w, out[1] = q.x, out[2] = q.y, out[3] = q.z;
    if ((prepared.keyed & 7) != 7) {
        // While the object keeps the rotation written here, the axes left to it keep the angles used here:
        // read back from the rotation, a roll about x past 90 degrees would come back as y and z at 180.
        std::copy(out, out + 4, prepared.eulerFrom);
        prepared.euler = euler;
    }
}

// Fills the pose slots of this clip's tracks and marks them as written; slots of other bindings
// are left alone, so a caller reusing a pose clears the marks first. If two tracks share a
// binding, the later one replaces the earlier.
void AnimationBindings::Sample(const AnimationClip& clip, float time, Pose& pose) {
    const ClipMap& map = MapOf(clip);
    // Comes after MapOf, which may have added bindings; the pose must have room for their channels
    // before out points into it.
    MakePose(pose);
    for (size_t i = 0; i < map.count; ++i) {
        PreparedTrack& prepared = tracks_[map.first + i];
        if (prepared.binding < 0) continue;
        const Binding& b = bindings_[static_cast<size_t>(prepared.binding)];
        const AnimationTrack& track = clip.tracks[i];
        float* out = &pose.values[static_cast<size_t>(b.offset)];
        const bool rotation = b.property == AnimatedProperty::LocalRotation;
        // One bit for each curve that has to have keys: 7 for a rotation or position, 15 for a
        // colour, 1 for a single value. Rotation counts three angles, not its four stored
        // channels.
        const int needed = (1 << (rotation ? 3 : b.channels)) - 1;
        float current[4] = {};
        // The object is read only when some channel has no keys, as a fully keyed track would not
        // use the result.
        if ((prepared.keyed & needed) != needed) ReadCurrent(b, current);
        if (rotation) {
            SampleRotation(track, prepared, time, current, out);
        } else {
            for (int c = 0; c < b.channels; ++c) out[c] = SampleCurve(track, prepared, c, time, current[c]);
        }
        pose.written[static_cast<size_t>(prepared.binding)] = 1;
    }
}

// Mixes two poses, with w = 0 giving a and w = 1 giving b. Where just one pose has a binding, the
// object's current value stands in for the other: x = 2 in a, nothing in b, the object at 6 and w
// = 0.25 give 3. A binding in neither pose stays unwritten.
void AnimationBindings::Blend(const Pose& a, const Pose& b, float w, Pose& out) const {
    MakePose(out);
    float current[4];
    for (size_t i = 0; i < bindings_.size(); ++i) {
        // A pose made before more bindings were added is shorter; what lies past its end counts as
        // not written.
        const bool inA = i < a.written.size() && a.written[i], inB = i < b.written.size() && b.written[i];
        out.written[i] = inA || inB;
        if (!inA && !inB) continue;
        const Binding& bind = bindings_[i];
        const size_t off = static_cast<size_t>(bind.offset);
        const float* va = inA ? &a.values[off] : current;
        const float* vb = inB ? &b.values[off] : current;
        // Fills the buffer that va or vb already points to, so it has to run before either is
        // read.
        if (!inA || !inB) ReadCurrent(bind, current);
        float* o = &out.values[off];
        if (bind.property == AnimatedProperty::LocalRotation) {
            const glm::quat qa(va[0], va[1], va[2], va[3]), qb(vb[0], vb[1], vb[2], vb[3]);
            const glm::quat q = SlerpClamped(qa, qb, w);
            o[0] = q.w, o[1] = q.x, o[2] = q.y, o[3] = q.z;
        } else if (bind.property == AnimatedProperty::Active) {
            o[0] = w < 0.5f ? va[0] : vb[0];  // on or off, never in between
        } else {
            for (int c = 0; c < bind.channels; ++c) o[c] = va[c] + (vb[c] - va[c]) * w;
        }
    }
}

// Lays one pose over another in place, touching only bindings written in the upper pose. A weight
// of 10 under 50 with w = 0.5 becomes 30.
void AnimationBindings::Overlay(const Pose& over, float w, Pose& base) const {
    MakePose(base);
    float current[4];
    for (size_t i = 0; i < bindings_.size() && i < over.written.size(); ++i) {
        if (!over.written[i]) continue;
        const Binding& bind = bindings_[i];
        const size_t off = static_cast<size_t>(bind.offset);
        float* o = &base.values[off];
        // A binding the base lacks starts from the object's current value, so the upper pose fades
        // in from there and not from zero.
        if (!base.written[i]) {
            ReadCurrent(bind, current);
            std::copy(current, current + bind.channels, o);
            base.written[i] = 1;
        }
        const float* v = &over.values[off];
        if (bind.property == AnimatedProperty::LocalRotation) {
            const glm::quat q = SlerpClamped(glm::quat(o[0], o[1], o[2], o[3]), glm::quat(v[0], v[1], v[2], v[3]), w);
            o[0] = q.w, o[1] = q.x, o[2] = q.y, o[3] = q.z;
        } else if (bind.property == AnimatedProperty::Active) {
            // Switches at the same half-way point as Blend; below it the base keeps its state.
            if (w >= 0.5f) o[0] = v[0];
        } else {
            for (int c = 0; c < bind.channels; ++c) o[c] += (v[c] - o[c]) * w;
        }
    }
}

// Writes the marked slots to their objects and skips targets that no longer exist. Transform
// values and the active state are compared first, so an unchanged value does not call the setter.
void AnimationBindings::Apply(const Pose& pose) const {
    for (size_t i = 0; i < bindings_.size() && i < pose.written.size(); ++i) {
        if (!pose.written[i]) continue;
        const Binding& b = bindings_[i];
        SceneObject* o = b.target.get();
        if (!o) continue;
        const float* v = &pose.values[static_cast<size_t>(b.offset)];
        Transform& t = o->transform();
        switch (b.property) {
            case AnimatedProperty::LocalPosition:
                if (t.localPosition() != glm::vec3(v[0], v[1], v[2])) t.SetLocalPosition({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::LocalScale:
                if (t.localScale() != glm::vec3(v[0], v[1], v[2])) t.SetLocalScale({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::LocalRotation: {
                const glm::quat q(v[0], v[1], v[2], v[3]);
                if (t.localRotation() != q) t.SetLocalRotation(glm::normalize(q));
                break;
            }
            case AnimatedProperty::Active: {
                // Exactly 0.5 counts as off.
                const bool on = v[0] > 0.5f;
                if (o->activeSelf() != on) o->SetActive(on);
                break;
            }
            case AnimatedProperty::BlendShape:
                // The renderer was looked up when the binding was made; if there was none, or it
                // is gone, the weight is dropped.
                if (auto* r = dynamic_cast<SkinnedMeshRenderer*>(b.renderer.get()))
                    r->SetBlendShapeWeight(ShapeIndex(*r, b.index, b.shape), v[0]);
                break;
            case AnimatedProperty::MaterialColor:
                if (Renderer* r = b.renderer.get()) {
                    // The renderer's own instance, so the shared material keeps its colour.
                    Material* m = b.index == 0                   ? r->material()
                                  : b.index < r->materialCount() ? r->materials()[static_cast<size_t>(b.index)]
                                                                 : nullptr;
                    if (m) m->color = Color(v[0], v[1], v[2], v[3]);
                }
                break;
        }
    }
}

}  // namespace engine
