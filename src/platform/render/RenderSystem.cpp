/*
 * Turns the registered renderers into instanced draw calls, once per camera per frame. For each
 * camera, Collect has the renderers submit copies through Queue to Add, which culls them and sorts
 * them into buckets or the transparent list; Flatten then writes both into the instance and batch
 * arrays the device draws from. The interface lists are drawn after the meshes of each camera, and
 * the overlay after the last camera. The scratch arrays are shared by all cameras, so one camera
 * must be collected, flattened and drawn before the next begins.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace engine {

// Red lands in the lowest byte and alpha in the highest, which is where Invisible looks for it.
// Adding 0.5 rounds to nearest: 0.5 becomes 128, and values outside 0..1 are clamped first so no
// channel spills into its neighbour.
uint32_t PackColor(const Color& c) {
    auto byte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

namespace {
enum KeyFlags { kUnlit = 1, kTransparent = 2, kDoubleSided = 4 };

struct Frustum {
    glm::vec4 planes[6];
    // A point is inside when dot(plane.xyz, point) + plane.w is not negative for all six planes;
    // each plane is the clip rule -w <= x, y, z <= w rewritten as a sum or difference of matrix
    // rows.
    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);  // rows of m
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        // Unit normals make the plane result a distance in world units, which Add needs to compare
        // it with a sphere radius.
        for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    }
};

// glm indexes by column first, so m[3][0] is the x translation and ends up in row0.w. The bottom
// row is not stored, so the matrix has to be affine.
DrawInstance MakeInstance(const glm::mat4& m, const Material& material) {
    DrawInstance d;
    d.row0 = glm::vec4(m[0][0], m[1][0], m[2][0], m[3][0]);
    d.row1 = glm::vec4(m[0][1], m[1][1], m[2][1], m[3][1]);
    d.row2 = glm::vec4(m[0][2], m[1][2], m[2][2], m[3][2]);
    d.color = material.color.ToVec4();
    d.uvScaleOffset = glm::vec4(material.mainTextureScale, material.mainTextureOffset);
    return d;
}

bool Invisible(const UIVertex& v) { return (v.color >> 24) == 0 && (v.outlineWidth <= 0 || (v.outlineColor >> 24) == 0); }

// A triangle with every corner fully transparent changes no pixel, but a software rasterizer still shades all
// the pixels under it: a faded-out full-screen layer would cost as much as the whole scene. The commands run in
// index order, so the list is compacted in place.
void DropInvisibleTriangles(UIDrawList& list) {
    // The write position can't overtake the read position, because triangles are only removed. If
    // the first of two triangles in a command at index 0 is dropped, indices 3..5 move to 0..2,
    // the command becomes (0, 3), and the next one is written from 3. Vertices stay where they
    // are, so the index values remain valid.
    uint32_t written = 0;
    size_t commandsKept = 0;
    for (UIDrawCommand& c : list.commands) {
        const uint32_t first = written;
        for (uint32_t i = c.firstIndex; i + 3 <= c.firstIndex + c.indexCount; i += 3) {
            const uint32_t* t = &list.indices[i];
            if (Invisible(list.vertices[t[0]]) && Invisible(list.vertices[t[1]]) && Invisible(list.vertices[t[2]]))
                continue;
            list.indices[written] = t[0];
            list.indices[written + 1] = t[1];
            list.indices[written + 2] = t[2];
            written += 3;
        }
        // A command that lost all its triangles is left out, so it costs no draw call.
        if (written == first) continue;
        c.firstIndex = first;
        c.indexCount = written - first;
        list.commands[commandsKept++] = c;
    }
    list.indices.resize(written);
    list.commands.resize(commandsKept);
}
}  // namespace

RenderSystem::RenderSystem() : device_(std::make_unique<RenderDevice>()) {}
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() { return Engine::Get().System<RenderSystem>(); }
RenderSystem* RenderSystem::Find() { return Engine::Exists() ? Engine::Get().FindSystem<RenderSystem>() : nullptr; }

// A null device is replaced by a plain RenderDevice, so device_ can be dereferenced everywhere
// without a check.
void RenderSystem::SetDevice(std::unique_ptr<RenderDevice> device) {
    device_ = device ? std::move(device) : std::make_unique<RenderDevice>();
}

void RenderSystem::Register(Renderer* renderer) {
    // A slot of -1 means not in the list, which makes a second registration harmless.
    if (renderer->slot_ >= 0) return;
    renderer->slot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(renderer);
}

void RenderSystem::Unregister(Renderer* renderer) {
    const int slot = renderer->slot_;
    if (slot < 0) return;
    // The last renderer fills the gap, so removal needs no search but changes the list order:
    // removing A from A, B, C leaves C, B with C in slot 0. The removed renderer's slot is reset
    // last, because it may itself be the last one and has just been given its old slot again.
    Renderer* last = renderers_.back();
    renderers_[static_cast<size_t>(slot)] = last;
    last->slot_ = slot;
    renderers_.pop_back();
    renderer->slot_ = -1;
}

void RenderSystem::Register(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}
// Erasing keeps the order of the others, which Render uses to settle equal depths.
void RenderSystem::Unregister(Camera* camera) { std::erase(cameras_, camera); }
void RenderSystem::Register(Light* light) {
    if (std::find(lights_.begin(), lights_.end(), light) == lights_.end()) lights_.push_back(light);
}
// The order matters here too: mainLight takes the front entry, so when that light goes, the next
// one registered takes over.
void RenderSystem::Unregister(Light* light) { std::erase(lights_, light); }

void RenderSystem::Render() {
    stats_ = RenderStats();
    // With drawing off the device is not called at all and the statistics stay at zero.
    if (!drawing) {
        if (overlay_) overlay_->PrepareLayout();
        return;
    }
    const int width = Screen::width(), height = Screen::height();
    device_->BeginFrame(width, height);
    if (overlay_) overlay_->PrepareFrame();
    // Sorting a copy leaves cameras_ in registration order, which the comparison below searches
    // for its tie-break.
    order_.assign(cameras_.begin(), cameras_.end());
    // Equal depths keep the order the cameras were enabled in (std::sort with the list position as tie-break,
    // which unlike a stable sort needs no scratch memory).
    std::sort(order_.begin(), order_.end(), [this](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return std::find(cameras_.begin(), cameras_.end(), a) < std::find(cameras_.begin(), cameras_.end(), b);
    });
    for (Camera* camera : order_) RenderCamera(*camera);
    if (overlay_) {
        ui_.Clear();
        overlay_->CollectOverlay(ui_);
        const glm::mat4 pixels =
            glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
        // The projection maps (0, 0) to the lower-left corner and (width, height) to the
        // upper-right, so overlay vertices are given directly in pixels.
        DrawUI(ui_, pixels, false);
    }
    device_->EndFrame();
}

CameraPass RenderSystem::MakePass(const Camera& camera) const {
    CameraPass pass;
    pass.viewport = camera.pixelRect();
    pass.clearFlags = camera.clearFlags;
    pass.backgroundColor = camera.backgroundColor;
    pass.skyColor = camera.skyColor;
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.viewProjection = pass.projection * pass.view;
    pass.position = camera.transform().position();
    if (const Light* light = mainLight()) {
        pass.lightDirection = glm::normalize(light->direction());
        pass.lightColor = Color(light->color.r * light->intensity, light->color.g * light->intensity,
                                light->color.b * light->intensity);
        pass.ambientSky = light->ambientSkyColor;
        pass.ambientGround = light->ambientGroundColor;
        pass.wrap = light->wrap;
    } else {
        // With no light registered, the pass takes a fixed direction and the constants of Light,
        // so meshes are still lit.
        pass.lightDirection = glm::normalize(glm::vec3(0.35f, -0.8f, 0.5f));
        pass.lightColor = Color(Light::kColor.r * Light::kIntensity, Light::kColor.g * Light::kIntensity,
                                Light::kColor.b * Light::kIntensity);
        pass.ambientSky = Light::kAmbientSky;
        pass.ambientGround = Light::kAmbientGround;
        pass.wrap = Light::kWrap;
    }
    return pass;
}

void RenderSystem::RenderCamera(const Camera& camera) {
    ++stats_.cameras;
    const CameraPass pass = MakePass(camera);
    device_->BeginCamera(pass);
    Collect(camera, pass);
    Flatten();
    // Flatten puts opaque batches before transparent ones, so this count is also the split index:
    // with five batches of which two are transparent, 0..2 are drawn before the sky and 3..4 after
    // it.
    const size_t opaque =
        batches_.size() - static_cast<size_t>(std::count_if(batches_.begin(), batches_.end(),
                                                            [](const DrawBatch& b) { return b.transparent; }));
    device_->UploadInstances(instances_);
    auto countCalls = [&](size_t from, size_t to) {
        int calls = 0;
        // Without batching the device is told to draw instances singly, so batches of 10 and 4
        // instances count as 14 calls instead of 2.
        for (size_t i = from; i < to; ++i) calls += batching ? 1 : static_cast<int>(batches_[i].instanceCount);
        stats_.meshDrawCalls += calls;
        stats_.drawCalls += calls;
    };
    device_->DrawBatches(pass, batches_.data(), opaque, !batching);
    countCalls(0, opaque);
    // The sky goes between the two groups: opaque depth is already there, and transparent surfaces
    // need the sky behind them to blend with.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        device_->DrawSky(pass);
        ++stats_.drawCalls;
    }
    device_->DrawBatches(pass, batches_.data() + opaque, batches_.size() - opaque, !batching);
    countCalls(opaque, batches_.size());
    stats_.instances += static_cast<int>(instances_.size());
    if (overlay_) {
        // The same list serves both interface passes and has to be emptied between them. Only
        // world canvases are depth tested, so the scene can hide them but not the camera-space
        // ones.
        ui_.Clear();
        overlay_->CollectWorld(camera, ui_);
        DrawUI(ui_, pass.viewProjection, true);
        ui_.Clear();
        overlay_->CollectCameraSpace(camera, ui_);
        DrawUI(ui_, pass.viewProjection, false);
    }
}

void RenderSystem::DrawUI(UIDrawList& list, const glm::mat4& viewProjection, bool depthTest) {
    // Dropping comes before the empty check and the counting, so a fully faded list reaches
    // neither the device nor the statistics. The caller's list is changed by this.
    DropInvisibleTriangles(list);
    if (list.empty()) return;
    device_->DrawUI(list, viewProjection, depthTest);
    stats_.uiDrawCalls += static_cast<int>(list.commands.size());
    stats_.drawCalls += static_cast<int>(list.commands.size());
}

// Gives renderers access to the private Add through the DrawQueue interface. It lives on the stack
// of Collect, so a renderer must not keep a reference to it after Submit.
class RenderSystem::Queue : public DrawQueue {
public:
    explicit Queue(RenderSystem& system) : system_(system) {}
    void Add(const Mesh& mesh, int submesh, const Material& material, const glm::mat4& world,
             const Color& color) override {
        system_.Add(mesh, submesh, material, world, color);
    }

private:
    RenderSystem& system_;
};

void RenderSystem::Collect(const Camera& camera, const CameraPass& pass) {
    // Buckets are emptied rather than destroyed, so their item arrays keep their capacity. Entries
    // from bucketsUsed_ on hold old keys and must not be read.
    for (size_t i = 0; i < bucketsUsed_; ++i) buckets_[i].items.clear();
    bucketsUsed_ = 0;
    transparent_.clear();
    const Frustum frustum(pass.viewProjection);
    // The planes, eye and forward direction have to be set before the first Submit, since Add
    // reads them for culling and depth.
    std::copy(std::begin(frustum.planes), std::end(frustum.planes), frustum_);
    eye_ = pass.position;
    forward_ = camera.transform().forward();
    const uint32_t mask = camera.cullingMask;
    Queue queue(*this);
    // Each layer is one mask bit (layer 5 tests the value 32), so layers must lie in 0..31. The
    // loop walks renderers_ itself, so Submit must not register or unregister a renderer.
    for (Renderer* renderer : renderers_)
        if (mask & (1u << renderer->gameObject().layer())) renderer->Submit(camera, queue);
}

void RenderSystem::Add(const Mesh& mesh, int submesh, const Material& material, const glm::mat4& m,
                       const Color& color) {
    if (mesh.triangles.empty()) return;
    // Culling tests a sphere around the transformed bounds. Using the longest matrix column as the
    // scale keeps the sphere big enough under uneven scaling: extents (1, 2, 2) with a largest
    // scale of 2 give a radius of 6.
    const glm::vec3 centre = glm::vec3(m * glm::vec4(mesh.bounds().center, 1));
    const float scale =
        std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    const float radius = glm::length(mesh.bounds().extents) * scale;
    for (const glm::vec4& p : frustum_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
            // Counted per submitted sub-mesh and camera, so one renderer can add several.
            ++stats_.culled;
            return;
        }
    // Depth runs along the view direction and is not the straight distance: with the eye at the
    // origin looking along z, a centre at (3, 0, 4) has depth 4, not 5.
    const float depth = glm::dot(centre - eye_, forward_);
    // Colour and texture scale and offset are left out of the key because they travel with each
    // instance, so materials differing only in those share a batch. State that must be equal
    // across a whole call belongs in the key.
    const BatchKey key{&mesh, submesh, material.mainTexture.get(),
                       (material.shader == ShaderKind::Unlit ? kUnlit : 0) | (material.transparent ? kTransparent : 0) |
                           (material.doubleSided ? kDoubleSided : 0)};
    DrawInstance instance = MakeInstance(m, material);
    instance.color = color.ToVec4();
    if (material.transparent) {
        DrawBatch proto;
        proto.mesh = &mesh;
        proto.submesh = submesh;
        proto.texture = key.texture;
        proto.shader = material.shader;
        proto.transparent = true;
        proto.doubleSided = material.doubleSided;
        // Transparent copies are not bucketed, since blending depends on drawing them in depth
        // order across all materials.
        transparent_.push_back({depth, static_cast<uint32_t>(transparent_.size()), key, proto, instance});
        return;
    }
    // A scene has a few dozen kinds; a linear search (starting with the last one hit) beats hashing here.
    size_t index = lastBucket_ < bucketsUsed_ && buckets_[lastBucket_].key == key ? lastBucket_ : bucketsUsed_;
    // An index equal to bucketsUsed_ stands for not found. The remembered bucket may come from an
    // earlier camera or have been moved by the sort in Flatten, hence the range and key checks
    // before it is used.
    for (size_t i = 0; index == bucketsUsed_ && i < bucketsUsed_; ++i)
        if (buckets_[i].key == key) index = i;
    if (index == bucketsUsed_) {
        if (bucketsUsed_ == buckets_.size()) buckets_.emplace_back();
        // A leftover bucket is reused when there is one; its items were cleared by Collect, and
        // key and batch are overwritten here.
        Bucket& b = buckets_[bucketsUsed_];
        b.key = key;
        b.batch = DrawBatch();
        b.batch.mesh = &mesh;
        b.batch.submesh = submesh;
        b.batch.texture = key.texture;
        b.batch.shader = material.shader;
        b.batch.doubleSided = material.doubleSided;
        ++bucketsUsed_;
    }
    lastBucket_ = index;
    buckets_[index].items.push_back({depth, instance});
}

void RenderSystem::Flatten() {
    instances_.clear();
    batches_.clear();
    // Opaque: front to back inside each batch and between batches, so hidden pixels fail the depth test early.
    for (size_t i = 0; i < bucketsUsed_; ++i) {
        Bucket& b = buckets_[i];
        std::sort(b.items.begin(), b.items.end(), [](const Item& x, const Item& y) { return x.depth < y.depth; });
    }
    // Only the used range is sorted. front() is valid and the nearest item, because Add puts an
    // item in each bucket it opens and the items were sorted just above.
    std::sort(buckets_.begin(), buckets_.begin() + static_cast<long>(bucketsUsed_),
              [](const Bucket& x, const Bucket& y) { return x.items.front().depth < y.items.front().depth; });
    for (size_t i = 0; i < bucketsUsed_; ++i) {
        Bucket& b = buckets_[i];
        DrawBatch batch = b.batch;
        // Taken before the items are appended, so each batch covers a contiguous run: buckets of 3
        // and 2 items become (0, 3) and (3, 2).
        batch.firstInstance = static_cast<uint32_t>(instances_.size());
        batch.instanceCount = static_cast<uint32_t>(b.items.size());
        for (const Item& item : b.items) instances_.push_back(item.instance);
        batches_.push_back(batch);
    }
    // Transparent: back to front; neighbours with the same state share a call.
    std::sort(transparent_.begin(), transparent_.end(), [](const TransparentItem& x, const TransparentItem& y) {
        return x.depth != y.depth ? x.depth > y.depth : x.order < y.order;
    });
    for (size_t i = 0; i < transparent_.size(); ++i) {
        const TransparentItem& item = transparent_[i];
        // Only direct neighbours merge, so the depth order survives: keys A, A, B, A give three
        // batches of 2, 1 and 1 instances.
        if (i > 0 && transparent_[i - 1].key == item.key) {
            ++batches_.back().instanceCount;
        } else {
            DrawBatch batch = item.batch;
            batch.firstInstance = static_cast<uint32_t>(instances_.size());
            batch.instanceCount = 1;
            batches_.push_back(batch);
        }
        instances_.push_back(item.instance);
    }
}

}  // namespace engine
