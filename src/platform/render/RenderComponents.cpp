/*
 * Names the render components' fields for content and implements their behaviour. Renderers,
 * lights and cameras register with the render system when enabled and leave it when disabled.
 * Submit asks the virtual DrawMesh for a mesh, plain or deformed by blend shapes, and queues its
 * sub-meshes with their materials, which stay shared until material() or materials() asks for own
 * copies. Camera conversions run from world to viewport (0..1) to pixels and back, with pixelRect
 * supplying the pixel area and the aspect.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace engine {

ENGINE_ENUM(CameraClearFlags, {{"Skybox", CameraClearFlags::Skybox},
                               {"SolidColor", CameraClearFlags::SolidColor},
                               {"Depth", CameraClearFlags::Depth},
                               {"Nothing", CameraClearFlags::Nothing}});

ENGINE_RECORD(Rect, "Rect") {
    t.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

ENGINE_COMPONENT(MeshFilter, "MeshFilter") { t.Field("mesh", &MeshFilter::mesh_); }
ENGINE_COMPONENT(Renderer, "Renderer") { t.Field("materials", &Renderer::sharedMaterials_); }
ENGINE_COMPONENT(MeshRenderer, "MeshRenderer") { t.Base<Renderer>(); }
ENGINE_COMPONENT(SkinnedMeshRenderer, "SkinnedMeshRenderer") {
    t.Base<Renderer>()
        .Field("mesh", &SkinnedMeshRenderer::mesh_)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}
ENGINE_COMPONENT(Light, "Light") {
    t.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambientSkyColor", &Light::ambientSkyColor)
        .Field("ambientGroundColor", &Light::ambientGroundColor)
        .Field("wrap", &Light::wrap);
}
ENGINE_COMPONENT(Camera, "Camera") {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("skyColor", &Camera::skyColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("rect", &Camera::rect);
}

// ---------------------------------------------------------------- Renderer

void Renderer::OnEnable() { RenderSystem::Get().Register(this); }
void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(this);
}

void Renderer::SetSharedMaterial(Material* material) { SetSharedMaterial(Borrow(material)); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
    sharedMaterials_[0] = std::move(material);
    // The slot now holds a shared material again, so the flag must drop; otherwise the next
    // material() would hand out the shared one for editing.
    if (!own_.empty()) own_[0] = false;
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (auto& m : sharedMaterials_) out.push_back(m.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    sharedMaterials_.clear();
    for (Material* m : materials) sharedMaterials_.push_back(Borrow(m));
    own_.assign(sharedMaterials_.size(), false);
}

// Copies a slot's material on first use and returns that same copy afterwards, so changes touch
// this renderer alone. The index must be below the size of sharedMaterials_; a null slot starts
// from a copy of the default.
Material* Renderer::OwnInstance(size_t index) {
    // Content fills sharedMaterials_ directly, without touching own_, so the flags may lag behind
    // the list.
    if (own_.size() < sharedMaterials_.size()) own_.resize(sharedMaterials_.size(), false);
    if (!own_[index]) {
        const Material* source = sharedMaterials_[index] ? sharedMaterials_[index].get() : Material::Default();
        sharedMaterials_[index] = source->Clone();
        own_[index] = true;
    }
    return sharedMaterials_[index].get();
}

Material* Renderer::material() {
    if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
    return OwnInstance(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials_.size(); ++i) out.push_back(OwnInstance(i));
    return out;
}

void Renderer::Submit(const Camera&, DrawQueue& queue) {
    const Mesh* mesh = DrawMesh();
    if (!mesh || mesh->triangles.empty()) return;
    const glm::mat4& world = transform().WorldMatrix();
    // A count of 0 means the default material for each sub-mesh. With two materials and three
    // sub-meshes, 0 and 1 are queued and 2 is not.
    const int count = materialCount();
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        if (count > 0 && s >= count) break;  // sub-meshes without a material are not drawn
        const Material* m = count > 0 ? sharedMaterials_[static_cast<size_t>(s)].get() : nullptr;
        if (!m) m = Material::Default();
        queue.Add(*mesh, s, *m, world, m->color);
    }
}

Bounds Renderer::bounds() {
    Mesh* mesh = DrawMesh();
    if (!mesh) return Bounds(transform().position(), glm::vec3(0));
    return mesh->bounds().Transformed(transform().WorldMatrix());
}

Mesh* MeshRenderer::DrawMesh() {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_ ? filter_->sharedMesh() : nullptr;
}

// ---------------------------------------------------------------- SkinnedMeshRenderer

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) { mesh_ = Borrow(mesh); }
void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(blendShapeWeights.size())
               ? blendShapeWeights[static_cast<size_t>(index)]
               : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    // Grows the list with zeros up to the index: setting 3 on an empty list makes four weights.
    if (index >= static_cast<int>(blendShapeWeights.size()))
        blendShapeWeights.resize(static_cast<size_t>(index) + 1, 0.0f);
    blendShapeWeights[static_cast<size_t>(index)] = weight;
}

// Returns the source itself while all weights are zero, otherwise a private deformed copy that is
// rebuilt only when the source, its version or a weight has changed. Source vertices edited
// without MarkChanged therefore do not trigger a rebuild.
Mesh* SkinnedMeshRenderer::DrawMesh() {
    Mesh* source = mesh_.get();
    if (!source) return nullptr;
    const bool anyWeight =
        std::any_of(blendShapeWeights.begin(), blendShapeWeights.end(), [](float w) { return w != 0; });
    if (!anyWeight || source->blendShapes.empty()) return source;
    if (deformed_ && appliedSource_ == source && appliedVersion_ == source->version() &&
        appliedWeights_ == blendShapeWeights)
        return deformed_.get();
    if (!deformed_) deformed_ = std::make_shared<Mesh>();
    Mesh& d = *deformed_;
    // Starts from the source's arrays each time, as deltas added to the last result would pile up.
    d.vertices = source->vertices;
    d.normals = source->normals;
    d.uv = source->uv;
    d.colors = source->colors;
    d.triangles = source->triangles;
    d.submeshes = source->submeshes;
    const size_t shapes = std::min(blendShapeWeights.size(), source->blendShapes.size());
    for (size_t s = 0; s < shapes; ++s) {
        // Weights are percentages: 50 moves a vertex with delta (0, 0.2, 0) by 0.1 upward. Values
        // outside 0..100 are not clamped and extrapolate.
        const float w = blendShapeWeights[s] / 100.0f;
        if (w == 0) continue;
        const BlendShape& shape = source->blendShapes[s];
        for (size_t i = 0; i < d.vertices.size() && i < shape.deltaVertices.size(); ++i)
            d.vertices[i] += shape.deltaVertices[i] * w;
        for (size_t i = 0; i < d.normals.size() && i < shape.deltaNormals.size(); ++i)
            d.normals[i] += shape.deltaNormals[i] * w;
    }
    // Adding deltas changes the length of the normals, so they are brought back to 1; a zero
    // normal is left as it is, since it has no direction.
    if (shapes > 0)
        for (glm::vec3& n : d.normals)
            if (glm::dot(n, n) > 0) n = glm::normalize(n);
    d.MarkChanged();
    appliedSource_ = source;
    appliedVersion_ = source->version();
    appliedWeights_ = blendShapeWeights;
    return deformed_.get();
}

// ---------------------------------------------------------------- Light

void Light::OnEnable() { RenderSystem::Get().Register(this); }
void Light::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(this);
}
glm::vec3 Light::direction() const { return transform().forward(); }

// ---------------------------------------------------------------- Camera

void Camera::OnEnable() { RenderSystem::Get().Register(this); }
void Camera::OnDisable() {
    if (RenderSystem* system = RenderSystem::Find()) system->Unregister(this);
}

Camera* Camera::main() {
    // Null is returned with no engine as well as with no tagged camera, so callers must test for
    // it. If several carry the tag, the first in the system's list wins.
    if (!Engine::Exists()) return nullptr;
    for (Camera* c : RenderSystem::Get().cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return RenderSystem::Get().cameras(); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Edges are clamped, not the size: x = -0.25 with width 1 covers 0 to 0.75, so an 800 pixel
    // wide screen gives x = 0 and width 600.
    const float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
    const float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
    // At least one pixel each way, so aspect and the conversions that divide by the size never
    // divide by zero.
    return Rect(x0 * w, y0 * h, std::max(1.0f, (x1 - x0) * w), std::max(1.0f, (y1 - y0) * h));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.width / r.height;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled camera object does not stretch the view.
    const glm::mat4 world = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    // The near plane is kept above zero and the far plane beyond it, because the projection
    // divides by their difference.
    const float n = std::max(nearClipPlane, 1e-4f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect(), n, f);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = viewProjectionMatrix() * glm::vec4(world, 1);
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1);
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    // z is the distance along the view axis in world units, the form ViewportToWorldPoint takes
    // back. It is negative behind the camera, where a perspective x and y come out mirrored, so
    // test z before using them.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ViewDirectionAt(const glm::vec2& viewport) const {
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    if (orthographic) return {0, 0, 1};
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Not unit length: z is 1, so multiplying by a depth lands at exactly that depth. With a field
    // of view of 90, aspect 2 and the viewport corner (1, 1) it is (2, 1, 1).
    return {ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::mat4 cameraToWorld = glm::inverse(worldToCameraMatrix());
    glm::vec3 local = ViewDirectionAt(glm::vec2(viewport)) * viewport.z;
    // In a parallel projection the offset from the axis does not grow with depth. With size 5 and
    // aspect 2, viewport (1, 0.5) at depth 3 is (10, 0, 3) in camera space.
    if (orthographic) {
        const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
        local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, viewport.z};
    }
    return glm::vec3(cameraToWorld * glm::vec4(local, 1));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Rect r = pixelRect();
    return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z});
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClipPlane});
    // One unit deeper along the view axis; the difference gives the direction in both projections.
    // The ray starts at the near plane's depth, so what lies closer to the camera is behind its
    // origin.
    const glm::vec3 farPoint = ViewportToWorldPoint({viewport, nearClipPlane + 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const Rect r = pixelRect();
    return ViewportPointToRay({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height});
}

}  // namespace engine
