/*
 * Turns a short description of a primitive into vertex, normal, uv and index arrays, and keeps the
 * data derived from them up to date. Build empties the arrays, lets the generators append to them,
 * optionally splits the result into flat faces and ends with MarkChanged, which refreshes the
 * bounds and raises the version. The generators write through Builder, which settles the winding
 * from an outward direction. Meshes with listed arrays skip Build and reach MarkChanged from
 * OnLoaded or from the code that filled them.
 */
#include "platform/render/Mesh.h"

#include <cmath>
#include <map>

#include "platform/content/Registry.h"

namespace engine {

ENGINE_ENUM(PrimitiveType, {{"None", PrimitiveType::None},
                            {"Cube", PrimitiveType::Cube},
                            {"Sphere", PrimitiveType::Sphere},
                            {"Cylinder", PrimitiveType::Cylinder},
                            {"Capsule", PrimitiveType::Capsule},
                            {"Cone", PrimitiveType::Cone},
                            {"Quad", PrimitiveType::Quad},
                            {"Plane", PrimitiveType::Plane}});

ENGINE_RECORD(SubMesh, "SubMesh") {
    t.Field("indexStart", &SubMesh::indexStart).Field("indexCount", &SubMesh::indexCount);
}

ENGINE_RECORD(BlendShape, "BlendShape") {
    t.Field("name", &BlendShape::name)
        .Field("deltaVertices", &BlendShape::deltaVertices)
        .Field("deltaNormals", &BlendShape::deltaNormals);
}

ENGINE_ASSET(Mesh, "Mesh") {
    t.Field("primitive", &Mesh::primitive)
        .Field("size", &Mesh::size)
        .Field("segments", &Mesh::segments)
        .Field("rings", &Mesh::rings)
        .Field("flat", &Mesh::flat)
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("uv", &Mesh::uv)
        .Field("colors", &Mesh::colors)
        .Field("triangles", &Mesh::triangles)
        .Field("submeshes", &Mesh::submeshes)
        .Field("blendShapes", &Mesh::blendShapes);
}

namespace {
constexpr float kPi = 3.14159265358979f;

// Collects vertices and triangles; each triangle is turned to face `outward`, so front faces wind clockwise
// seen from outside whatever order the generator walks in.
struct Builder {
    Mesh& m;
    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& t) {
        m.vertices.push_back(p);
        m.normals.push_back(n);
        m.uv.push_back(t);
        return static_cast<uint32_t>(m.vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
        const glm::vec3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        // The squared length is tested, so a cross product shorter than 1e-7 counts as no area.
        // Revolved shapes rely on this where a row shrinks to a point and two corners of a quad
        // coincide.
        if (glm::dot(face, face) < 1e-14f) return;  // degenerate (a pole)
        // With a left-handed clockwise front the cross product points outward. For the unit quad,
        // b - a = (0, 1, 0) and c - a = (1, 1, 0) give (0, 0, -1), which agrees with its normal,
        // so the order stays; a negative dot product swaps two corners and reverses the winding.
        if (glm::dot(face, outward) < 0) std::swap(b, c);
        m.triangles.insert(m.triangles.end(), {a, b, c});
    }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& outward) {
        Triangle(a, b, c, outward);
        Triangle(a, c, d, outward);
    }
};

void BuildCube(Mesh& m) {
    Builder b{m};
    const glm::vec3 h = m.size * 0.5f;
    const glm::vec3 axes[6] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : axes) {
        // The top and bottom faces take z as up, since y would be parallel to the normal and the
        // cross product zero.
        const glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 right = glm::cross(up, -n);  // as seen by a viewer outside the face
        // Maps u and v from 0..1 to -1..1 and scales by the half size, so on the -z face of a unit
        // cube corner(0, 0) is (-0.5, -0.5, -0.5).
        auto corner = [&](float u, float v) { return (n + right * (u * 2 - 1) + up * (v * 2 - 1)) * h; };
        const uint32_t i0 = b.Vertex(corner(0, 0), n, {0, 0});
        const uint32_t i1 = b.Vertex(corner(0, 1), n, {0, 1});
        const uint32_t i2 = b.Vertex(corner(1, 1), n, {1, 1});
        const uint32_t i3 = b.Vertex(corner(1, 0), n, {1, 0});
        b.Quad(i0, i1, i2, i3, n);
    }
}

// A surface of revolution around y: profile points (radius factor, height) from bottom to top.
void BuildRevolved(Mesh& m, const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& profileNormals) {
    Builder b{m};
    const int seg = std::max(3, m.segments);
    const float rx = m.size.x * 0.5f, rz = m.size.z * 0.5f;
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        // One column more than the segments: the last repeats the first position with u = 1
        // instead of 0, so the texture does not run backwards across the seam. A cylinder of 16
        // segments has 2 x 17 = 34 side vertices.
        for (int s = 0; s <= seg; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(seg);
            const glm::vec3 dir(std::sin(a), 0, std::cos(a));
            const glm::vec3 p(dir.x * rx * profile[r].x, profile[r].y, dir.z * rz * profile[r].x);
            const glm::vec2 pn = profileNormals[r];
            const glm::vec3 n = glm::normalize(glm::vec3(dir.x * pn.x, pn.y, dir.z * pn.x));
            b.Vertex(p, n,
                     {static_cast<float>(s) / static_cast<float>(seg),
                      static_cast<float>(r) / static_cast<float>(rows - 1)});
        }
    }
    for (int r = 0; r + 1 < rows; ++r)
        for (int s = 0; s < seg; ++s) {
            const uint32_t i0 = first + static_cast<uint32_t>(r * (seg + 1) + s);
            const uint32_t i1 = i0 + static_cast<uint32_t>(seg + 1);
            const glm::vec3 outward = m.normals[i0] + m.normals[i1 + 1];
            b.Quad(i0, i1, i1 + 1, i0 + 1, outward);
        }
}

// Closes a revolved shape with a fan of its own vertices, not the side's, so the rim keeps a hard
// edge between the two normals.
void BuildCap(Mesh& m, float y, float radiusFactor, bool top) {
    Builder b{m};
    const int seg = std::max(3, m.segments);
    const glm::vec3 n(0, top ? 1 : -1, 0);
    const uint32_t centre = b.Vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<uint32_t> ring;
    for (int s = 0; s <= seg; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(seg);
        const glm::vec2 d(std::sin(a), std::cos(a));
        ring.push_back(b.Vertex({d.x * m.size.x * 0.5f * radiusFactor, y, d.y * m.size.z * 0.5f * radiusFactor}, n,
                                {0.5f + d.x * 0.5f, 0.5f + d.y * 0.5f}));
    }
    for (int s = 0; s < seg; ++s) b.Triangle(centre, ring[s], ring[s + 1], n);
}

void BuildSphere(Mesh& m, float bottom, float top, float cylinder) {
    // Profile: lower hemisphere, optional straight part, upper hemisphere (capsules), over y from bottom to top.
    std::vector<glm::vec2> profile, normals;
    // An odd ring count rounds down: 9 rings give half = 4 and eight bands, the same as 8.
    const int half = std::max(2, m.rings / 2);
    const float radiusY = (top - bottom - cylinder) * 0.5f;
    auto arc = [&](float centreY, int from, int to) {
        for (int i = from; i <= to; ++i) {
            const float lat = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(2 * half);
            profile.push_back({std::cos(lat), centreY + std::sin(lat) * radiusY});
            normals.push_back({std::cos(lat), std::sin(lat)});
        }
    };
    if (cylinder <= 0) {
        arc(bottom + radiusY, 0, 2 * half);
    } else {
        // Both arcs include the equator, so it appears twice, and the band between the two rows
        // forms the straight wall. A capsule of size (1, 2, 1) has cylinder 1 and radiusY 0.5,
        // with arcs centred at y = -0.5 and 0.5.
        arc(bottom + radiusY, 0, half);
        arc(top - radiusY, half, 2 * half);
    }
    BuildRevolved(m, profile, normals);
}

void BuildQuad(Mesh& m) {
    Builder b{m};
    const glm::vec3 n(0, 0, -1);  // faces a camera looking along +z
    const float hx = m.size.x * 0.5f, hy = m.size.y * 0.5f;
    const uint32_t i0 = b.Vertex({-hx, -hy, 0}, n, {0, 0});
    const uint32_t i1 = b.Vertex({-hx, hy, 0}, n, {0, 1});
    const uint32_t i2 = b.Vertex({hx, hy, 0}, n, {1, 1});
    const uint32_t i3 = b.Vertex({hx, -hy, 0}, n, {1, 0});
    b.Quad(i0, i1, i2, i3, n);
}

void BuildPlane(Mesh& m) {
    Builder b{m};
    const int cells = std::max(1, m.segments);
    const glm::vec3 n(0, 1, 0);
    const float sx = m.size.x * 10, sz = m.size.z * 10;  // a unit plane is 10 x 10
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const glm::vec2 t(static_cast<float>(x) / static_cast<float>(cells),
                              static_cast<float>(z) / static_cast<float>(cells));
            b.Vertex({(t.x - 0.5f) * sx, 0, (t.y - 0.5f) * sz}, n, t);
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Indices count from 0 with no offset, so the plane must be the first thing put into
            // the mesh; Build has just cleared it.
            const uint32_t i0 = static_cast<uint32_t>(z * (cells + 1) + x);
            const uint32_t i1 = i0 + static_cast<uint32_t>(cells + 1);
            b.Quad(i0, i1, i1 + 1, i0 + 1, n);
        }
}
}  // namespace

Mesh::~Mesh() {
    if (releaseHook) releaseHook(InstanceId());
}

void Mesh::OnLoaded() {
    if (primitive != PrimitiveType::None) Build();
    else {
        // Normals that do not match the vertices one to one are replaced, which also fills them in
        // when content lists none.
        if (normals.size() != vertices.size()) RecalculateNormals();
        MarkChanged();
    }
}

void Mesh::Build() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    submeshes.clear();
    const float h = size.y * 0.5f;
    switch (primitive) {
        case PrimitiveType::None: break;
        case PrimitiveType::Cube: BuildCube(*this); break;
        case PrimitiveType::Sphere: BuildSphere(*this, -h, h, 0); break;
        // The straight part is the height less the x diameter. At unit size that is 0, so the
        // shape becomes a sphere.
        case PrimitiveType::Capsule: BuildSphere(*this, -h, h, std::max(0.0f, size.y - size.x)); break;
        case PrimitiveType::Cylinder:
            BuildRevolved(*this, {{1, -h}, {1, h}}, {{1, 0}, {1, 0}});
            BuildCap(*this, -h, 1, false);
            BuildCap(*this, h, 1, true);
            break;
        case PrimitiveType::Cone: {
            // Radius over height gives the y part of the side normal: at unit size 0.5, so n is
            // about (0.89, 0.45). The 1e-6 floor avoids dividing by a zero height.
            const float slope = size.x * 0.5f / std::max(size.y, 1e-6f);
            const glm::vec2 n = glm::normalize(glm::vec2(1, slope));
            BuildRevolved(*this, {{1, -h}, {0, h}}, {n, n});
            BuildCap(*this, -h, 1, false);
            break;
        }
        case PrimitiveType::Quad: BuildQuad(*this); break;
        case PrimitiveType::Plane: BuildPlane(*this); break;
    }
    if (flat) MakeFlat();
    MarkChanged();
}

void Mesh::MakeFlat() {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> t;
    std::vector<Color> c;
    std::vector<uint32_t> tri;
    // Gives each triangle three vertices of its own, so a cube's 24 vertices become 36. The order
    // of the triangles stays the same.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], d = triangles[i + 2];
        const glm::vec3 face = glm::normalize(glm::cross(vertices[b] - vertices[a], vertices[d] - vertices[a]));
        for (uint32_t k : {a, b, d}) {
            tri.push_back(static_cast<uint32_t>(v.size()));
            v.push_back(vertices[k]);
            n.push_back(face);
            t.push_back(k < uv.size() ? uv[k] : glm::vec2(0));
            if (!colors.empty()) c.push_back(colors[k]);
        }
    }
    vertices = std::move(v);
    normals = std::move(n);
    uv = std::move(t);
    colors = std::move(c);
    triangles = std::move(tri);
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    // Users of the mesh compare versions to spot stale copies, as SkinnedMeshRenderer does, so
    // edits made without this call go unnoticed by them.
    ++version_;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger triangles pull
        // harder on a shared vertex.
        const glm::vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // A vertex in no usable triangle, or whose faces cancel out, gets straight up instead of a
    // division by zero.
    for (glm::vec3& n : normals) n = glm::dot(n, n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    glm::vec3 lo = vertices[0], hi = vertices[0];
    for (const glm::vec3& p : vertices) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_.SetMinMax(lo, hi);
}

SubMesh Mesh::GetSubMesh(int index) const {
    if (submeshes.empty()) return {0, static_cast<int>(triangles.size())};
    // Out-of-range indices go to the nearest end: with three sub-meshes, 5 gives the last and -1
    // the first.
    const int i = std::clamp(index, 0, static_cast<int>(submeshes.size()) - 1);
    return submeshes[static_cast<size_t>(i)];
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Mesh> Mesh::Create(PrimitiveType type, const glm::vec3& size, int segments, int rings, bool flat) {
    auto mesh = std::make_shared<Mesh>();
    mesh->primitive = type;
    mesh->size = size;
    mesh->segments = segments;
    mesh->rings = rings;
    mesh->flat = flat;
    mesh->Build();
    return mesh;
}

Mesh* Mesh::Builtin(PrimitiveType type) {
    // The map keeps the meshes for the life of the program, so the returned pointer can be stored.
    // Callers asking for the same type get the same mesh, and a change made through it shows
    // everywhere.
    static std::map<PrimitiveType, std::shared_ptr<Mesh>> builtins;
    auto& slot = builtins[type];
    if (!slot) slot = Create(type, glm::vec3(1), type == PrimitiveType::Plane ? 1 : 16, 8, false);
    return slot.get();
}

}  // namespace engine
