/*
 * Builds a box of ground and wraps it in a scene object. CreateTerrainMesh lays out the six sides
 * and AddFace appends each one to the mesh; CreateTerrain then puts the mesh and material on a new
 * object. The top lies at y = 0 and the box is centred on x.
 */
#include "world/TerrainGenerator.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace {

using glm::vec2;
using glm::vec3;

// Corners run round the edge in order, and uvs[i] belongs to corners[i].
struct Face {
    vec3 corners[4];
    vec3 normal;
    vec2 uvs[4];
    bool flipped;  // the bottom winds the other way round so that it faces down
};

void AddFace(engine::Mesh& mesh, const Face& face) {
    // Read before the new vertices go in: for the third face it is 8, so its indices run from 8 to
    // 11.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    // Faces share no vertices, since each needs its own normal at the edges; the box has 24
    // vertices and 36 indices.
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(face.corners[i]);
        mesh.normals.push_back(face.normal);
        mesh.uv.push_back(face.uvs[i]);
    }
    // Both rows split the quad along the 0-2 diagonal; the second swaps two corners of each
    // triangle to reverse the winding.
    const uint32_t quad[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
    for (uint32_t i : quad[face.flipped ? 1 : 0]) mesh.triangles.push_back(base + i);
}

}  // namespace

std::shared_ptr<engine::Mesh> TerrainGenerator::CreateTerrainMesh(const TerrainDimensions& d) {
    // The buffers extend the ground at both ends: length 100 with buffers 5 and 10 runs from z =
    // -5 to 110.
    const float hw = d.Width / 2, z0 = -d.StartBuffer, z1 = d.Length + d.EndBuffer, h = d.Thickness;
    // Along the road v equals z, so the texture does not stretch with length, while u spans 0 to 1
    // over the width.
    const Face faces[] = {
        {{{-hw, 0, z0}, {-hw, 0, z1}, {hw, 0, z1}, {hw, 0, z0}},
         {0, 1, 0},
         {{0, z0}, {0, z1}, {1, z1}, {1, z0}},
         false},
        {{{-hw, -h, z0}, {-hw, -h, z1}, {hw, -h, z1}, {hw, -h, z0}},
         {0, -1, 0},
         {{0, z0}, {0, z1}, {1, z1}, {1, z0}},
         true},
        {{{hw, 0, z0}, {hw, 0, z1}, {hw, -h, z1}, {hw, -h, z0}},
         {1, 0, 0},
         {{1, z0}, {1, z1}, {1 - h, z1}, {1 - h, z0}},
         false},
        {{{-hw, -h, z0}, {-hw, -h, z1}, {-hw, 0, z1}, {-hw, 0, z0}},
         {-1, 0, 0},
         {{-h, z0}, {-h, z1}, {0, z1}, {0, z0}},
         false},
        {{{-hw, -h, z0}, {-hw, 0, z0}, {hw, 0, z0}, {hw, -h, z0}}, {0, 0, -1}, {{0, 0}, {0, h}, {1, h}, {1, 0}}, false},
        {{{hw, -h, z1}, {hw, 0, z1}, {-hw, 0, z1}, {-hw, -h, z1}}, {0, 0, 1}, {{0, 0}, {0, h}, {1, h}, {1, 0}}, false},
    };
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName("Terrain");
    for (const Face& face : faces) AddFace(*mesh, face);
    mesh->MarkChanged();
    return mesh;
}

// The caller's pointer must be null or point to a live object, which is destroyed before the
// pointer is set to the new one.
void TerrainGenerator::CreateTerrain(const TerrainDimensions& d, engine::Material* material,
                                     engine::SceneObject*& terrainObject) {
    std::shared_ptr<engine::Mesh> mesh = CreateTerrainMesh(d);
    if (terrainObject) engine::Destroy(terrainObject);
    engine::SceneObject* terrain = engine::SceneObject::Create("Terrain");
    terrain->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    terrain->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    terrainObject = terrain;
}
