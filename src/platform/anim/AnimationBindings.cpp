#include "platform/anim/AnimationBindings.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace engine {

namespace {
int ChannelsOf(AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::LocalPosition:
        case AnimatedProperty::LocalScale: return 3;
        case AnimatedProperty::LocalRotation:
        case AnimatedProperty::MaterialColor: return 4;
        default: return 1;
    }
}

float Curve(const AnimationCurve& c, float t, float current) { return c.length() ? c.Evaluate(t) : current; }

int ShapeIndex(const SkinnedMeshRenderer& r, int index, const std::string& shape) {
    if (shape.empty()) return index;
    const Mesh* mesh = r.sharedMesh();
    return mesh ? mesh->GetBlendShapeIndex(shape) : -1;
}
}  // namespace

void AnimationBindings::SetRoot(SceneObject* root) {
    root_ = root;
    bindings_.clear();
    clips_.clear();
    channelCount_ = 0;
}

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

const std::vector<int>& AnimationBindings::Bind(const AnimationClip& clip) {
    auto it = std::find_if(clips_.begin(), clips_.end(), [&](const ClipMap& m) { return m.clip == &clip; });
    if (it != clips_.end() && it->bindingOfTrack.size() == clip.tracks.size()) return it->bindingOfTrack;
    std::vector<int> map;
    map.reserve(clip.tracks.size());
    if (const size_t most = bindings_.size() + clip.tracks.size(); bindings_.capacity() < most)
        bindings_.reserve(std::max(most, 2 * bindings_.capacity()));  // at most one binding per track
    SceneObject* root = root_.get();
    for (const AnimationTrack& track : clip.tracks) {
        SceneObject* target = nullptr;
        if (root) {
            if (track.path.empty() || track.path == ".") target = root;
            else if (Transform* t = root->transform().Find(track.path)) target = &t->gameObject();
        }
        map.push_back(target ? FindOrAdd(target, track) : -1);
    }
    if (it == clips_.end()) it = clips_.insert(clips_.end(), {&clip, {}});
    it->bindingOfTrack = std::move(map);
    return it->bindingOfTrack;
}

void AnimationBindings::MakePose(Pose& pose) const {
    if (pose.values.size() != static_cast<size_t>(channelCount_))
        pose.values.assign(static_cast<size_t>(channelCount_), 0);
    if (pose.written.size() != bindings_.size()) pose.written.assign(bindings_.size(), 0);
}

void AnimationBindings::ReadCurrent(const Binding& b, float* out) const {
    SceneObject* o = b.target.get();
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

void AnimationBindings::Sample(const AnimationClip& clip, float time, Pose& pose) {
    const std::vector<int>& map = Bind(clip);
    MakePose(pose);
    for (size_t i = 0; i < map.size(); ++i) {
        if (map[i] < 0) continue;
        const Binding& b = bindings_[static_cast<size_t>(map[i])];
        const AnimationTrack& track = clip.tracks[i];
        float* out = &pose.values[static_cast<size_t>(b.offset)];
        float current[4];
        ReadCurrent(b, current);
        switch (b.property) {
            case AnimatedProperty::LocalRotation: {
                glm::vec3 euler(0);
                if (!track.x.length() || !track.y.length() || !track.z.length()) {
                    euler = QuatToEuler(glm::quat(current[0], current[1], current[2], current[3]));
                }
                euler = {Curve(track.x, time, euler.x), Curve(track.y, time, euler.y), Curve(track.z, time, euler.z)};
                const glm::quat q = EulerToQuat(euler);
                out[0] = q.w, out[1] = q.x, out[2] = q.y, out[3] = q.z;
                break;
            }
            default: {
                const AnimationCurve* curves[4] = {&track.x, &track.y, &track.z, &track.w};
                for (int c = 0; c < b.channels; ++c) out[c] = Curve(*curves[c], time, current[c]);
            }
        }
        pose.written[static_cast<size_t>(map[i])] = 1;
    }
}

void AnimationBindings::Blend(const Pose& a, const Pose& b, float w, Pose& out) const {
    MakePose(out);
    float current[4];
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const bool inA = i < a.written.size() && a.written[i], inB = i < b.written.size() && b.written[i];
        out.written[i] = inA || inB;
        if (!inA && !inB) continue;
        const Binding& bind = bindings_[i];
        const size_t off = static_cast<size_t>(bind.offset);
        const float* va = inA ? &a.values[off] : current;
        const float* vb = inB ? &b.values[off] : current;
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

void AnimationBindings::Overlay(const Pose& over, float w, Pose& base) const {
    MakePose(base);
    float current[4];
    for (size_t i = 0; i < bindings_.size() && i < over.written.size(); ++i) {
        if (!over.written[i]) continue;
        const Binding& bind = bindings_[i];
        const size_t off = static_cast<size_t>(bind.offset);
        float* o = &base.values[off];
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
            if (w >= 0.5f) o[0] = v[0];
        } else {
            for (int c = 0; c < bind.channels; ++c) o[c] += (v[c] - o[c]) * w;
        }
    }
}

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
                const bool on = v[0] > 0.5f;
                if (o->activeSelf() != on) o->SetActive(on);
                break;
            }
            case AnimatedProperty::BlendShape:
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
