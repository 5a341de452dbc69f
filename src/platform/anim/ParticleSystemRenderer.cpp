/*
 * Draws each live particle as a camera-facing quad. Submit finds the ParticleSystem on the same
 * object, takes the camera's axes once, then gives the queue one matrix and one tint per particle,
 * with the mesh and material shared by them all. Nothing is simulated here: positions, sizes and
 * colours are read as the system's last step left them.
 */
#include "platform/anim/ParticleSystemRenderer.h"

#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace engine {

ENGINE_COMPONENT(ParticleSystemRenderer, "ParticleSystemRenderer") {
    t.Base<Renderer>().Field("sizeScale", &ParticleSystemRenderer::sizeScale);
}

Material* ParticleSystemRenderer::DefaultMaterial() {
    static const char* kName = "Particles/Default";
    // A material already stored under this name is used as it is. The one built below is stored
    // there too, so later calls share it.
    if (Resources::Exists(kName))
        if (auto* m = dynamic_cast<Material*>(Resources::LoadAny(kName))) return m;
    auto material = std::make_unique<Material>();
    material->shader = ShaderKind::Unlit;
    material->transparent = true;
    material->doubleSided = true;
    // A smooth dot needs no mipmaps, and trilinear sampling is what software rasterizers pay most for.
    auto dot = Texture::CreatePattern(TexturePattern::RadialGradient, 64, 64, Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    dot->mipmaps = false;
    dot->wrapMode = TextureWrapMode::Clamp;
    material->mainTexture = std::move(dot);
    return static_cast<Material*>(Resources::Add(kName, std::move(material)));
}

Mesh* ParticleSystemRenderer::DrawMesh() { return Mesh::Builtin(PrimitiveType::Quad); }

void ParticleSystemRenderer::Submit(const Camera& camera, DrawQueue& queue) {
    // Looked up again as long as the reference is empty, so a system added after this renderer is
    // still found.
    if (!system_) system_ = GetComponent<ParticleSystem>();
    const ParticleSystem* ps = system_.get();
    if (!ps || ps->particleCount() == 0) return;
    const Mesh* quad = DrawMesh();
    const Material* material = sharedMaterial();
    if (!material) material = DefaultMaterial();

    const glm::mat4 toWorld = ps->SimulationToWorld();
    // World-space particles already hold world positions, so the matrix product is skipped for
    // them.
    const bool identity = ps->simulationSpace == ParticleSpace::World;
    const Transform& eye = camera.transform();
    const glm::vec3 right = eye.right(), up = eye.up(), forward = eye.forward();
    glm::mat4 m(1);
    for (const Particle& p : ps->particles()) {
        const glm::vec3 at = identity ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1));
        // The quad's size comes from these two factors alone; toWorld places only its centre.
        const float size = p.size * sizeScale;
        glm::vec3 r = right, u = up;
        // Turns the quad's axes within the camera plane, so it goes on facing the camera: at 90
        // degrees r becomes up and u becomes -right.
        if (p.rotation != 0) {
            const float a = glm::radians(p.rotation), c = std::cos(a), s = std::sin(a);
            r = right * c + up * s;
            u = up * c - right * s;
        }
        m[0] = glm::vec4(r * size, 0);
        m[1] = glm::vec4(u * size, 0);
        m[2] = glm::vec4(forward, 0);
        m[3] = glm::vec4(at, 1);
        const Color tint(material->color.r * p.color.r, material->color.g * p.color.g, material->color.b * p.color.b,
                         material->color.a * p.color.a);
        queue.Add(*quad, 0, *material, m, tint);
    }
}

}  // namespace engine
