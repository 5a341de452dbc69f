/*
 * Checks the box mesh generated for a stretch of ground, the scene object that carries it, and the
 * mesh assets stored with the content. The first two tests build a mesh from the same five
 * dimensions and compare its layout with hand-worked corners, normals and texture coordinates. The
 * third goes through CreateTerrain and needs an engine step before the replaced object is gone.
 * The last recovers dimensions from each stored mesh's bounds, builds a mesh from them and
 * compares the two.
 */
#include <gtest/gtest.h>

#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "world/TerrainGenerator.h"

using namespace engine;

namespace {

using Dimensions = TerrainGenerator::TerrainDimensions;

// The face normal that a triangle's winding gives: front faces wind clockwise seen from outside, and the
// world is left-handed, so the normal is (b - a) x (c - a).
glm::vec3 WindingNormal(const Mesh& m, size_t triangle) {
    // Three consecutive indices form a triangle, so triangle 2 reads entries 6, 7 and 8. Swapping
    // two of them would flip the normal.
    const glm::vec3 a = m.vertices[m.triangles[triangle * 3]], b = m.vertices[m.triangles[triangle * 3 + 1]],
                    c = m.vertices[m.triangles[triangle * 3 + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

TEST(Terrain, IsABoxOfSixFacesWithTheirOwnVerticesWindingOutwards) {
    const auto mesh = TerrainGenerator::CreateTerrainMesh({6, 10, 2, 3, 0.5f});
    // Six faces of four vertices make 24, and six faces of two triangles with three indices make
    // 36. Vertices are not shared between faces, so each corner can carry the flat normal of its
    // own face. These assertions also guard the indexing below.
    ASSERT_EQ(mesh->vertices.size(), 24u);
    ASSERT_EQ(mesh->normals.size(), 24u);
    ASSERT_EQ(mesh->uv.size(), 24u);
    ASSERT_EQ(mesh->triangles.size(), 36u);
    EXPECT_EQ(mesh->name(), "Terrain");
    // Listed in the mesh's face order, since the loop finds a face's data by position: face 2 owns
    // vertices 8 to 11 and triangles 4 and 5.
    const glm::vec3 faceNormals[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 0, 1}};
    for (size_t face = 0; face < 6; ++face) {
        for (size_t v = face * 4; v < face * 4 + 4; ++v) EXPECT_EQ(mesh->normals[v], faceNormals[face]) << v;
        for (size_t tri = face * 2; tri < face * 2 + 2; ++tri) {
            EXPECT_NEAR(glm::dot(WindingNormal(*mesh, tri), faceNormals[face]), 1, 1e-5) << "triangle " << tri;
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t index = mesh->triangles[tri * 3 + k];
                EXPECT_TRUE(index >= face * 4 && index < face * 4 + 4) << "triangle " << tri << " uses " << index;
            }
        }
    }
    // Width 6 is centred on x, giving -3 to 3. The top lies at y 0 with the thickness below it,
    // and z runs from -2 to 10 + 3 = 13.
    EXPECT_EQ(mesh->bounds().min(), glm::vec3(-3, -0.5f, -2));
    EXPECT_EQ(mesh->bounds().max(), glm::vec3(3, 0, 13));
}

TEST(Terrain, TopRunsFromMinusStartBufferToLengthPlusEndBufferWithVFollowingZ) {
    const auto mesh = TerrainGenerator::CreateTerrainMesh({6, 10, 2, 3, 0.5f});
    const glm::vec3 top[] = {{-3, 0, -2}, {-3, 0, 13}, {3, 0, 13}, {3, 0, -2}};
    // u spans the width from 0 to 1, while v is the unscaled z, so it goes below 0 in the start
    // buffer.
    const glm::vec2 topUv[] = {{0, -2}, {0, 13}, {1, 13}, {1, -2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh->vertices[i], top[i]) << i;
        EXPECT_EQ(mesh->uv[i], topUv[i]) << i;
    }
    // v is the local z on the top, bottom and both sides; the ends span the thickness.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(mesh->uv[i].y, mesh->vertices[i].z) << i;
    EXPECT_EQ(mesh->uv[8].x, 1);
    EXPECT_EQ(mesh->uv[10].x, 0.5f);   // right side: 1 - h
    EXPECT_EQ(mesh->uv[12].x, -0.5f);  // left side: -h
    // Vertices 16 to 19 and 20 to 23 are the two ends; their v reaches the thickness, 0.5, instead
    // of following z.
    EXPECT_EQ(mesh->uv[17], glm::vec2(0, 0.5f));
    EXPECT_EQ(mesh->uv[22], glm::vec2(1, 0.5f));
}

TEST(Terrain, CreateTerrainReplacesTheObjectItIsGiven) {
    Engine engine;
    Material material;
    SceneObject* old = SceneObject::Create("Terrain");
    // The raw pointer cannot tell whether its object still exists; the Ref turns false once it is
    // destroyed.
    const Ref<SceneObject> oldRef(old);
    SceneObject* terrain = old;
    TerrainGenerator::CreateTerrain({4, 20, 0, 0, 1}, &material, terrain);
    ASSERT_NE(terrain, old);
    EXPECT_EQ(terrain->name(), "Terrain");
    ASSERT_TRUE(terrain->GetComponent<MeshFilter>() && terrain->GetComponent<MeshFilter>()->mesh());
    EXPECT_EQ(terrain->GetComponent<MeshFilter>()->mesh()->vertexCount(), 24);
    EXPECT_EQ(terrain->GetComponent<MeshRenderer>()->sharedMaterial(), &material);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(oldRef);

    // With nothing to replace, the call must still create an object and store it in the variable
    // passed in.
    SceneObject* none = nullptr;
    TerrainGenerator::CreateTerrain({4, 20, 0, 0, 1}, &material, none);
    EXPECT_TRUE(none);
}

// The content tool writes the road pieces' ground meshes; they must be the meshes the game would build.
TEST(Terrain, ShippedRoadMeshesAreTheGeneratedOnes) {
    Engine engine;
    ASSERT_TRUE(MountContent(MUZZLE_CONTENT_DIR));
    const std::vector<Mesh*> meshes = Resources::LoadAll<Mesh>();
    int checked = 0;
    for (const Mesh* shipped : meshes) {
        if (shipped->resourceName().rfind("World/Meshes/", 0) != 0) continue;
        const Bounds& b = shipped->bounds();
        // The bounds give only the sum of length and end buffer, so the whole far extent goes into
        // length and the end buffer is 0. A box made with length 10 and end buffer 3 comes back as
        // 13 and 0, which has the same corners and texture coordinates.
        const Dimensions d{b.max().x - b.min().x, b.max().z, -b.min().z, 0, b.max().y - b.min().y};
        const auto built = TerrainGenerator::CreateTerrainMesh(d);
        EXPECT_EQ(shipped->triangles, built->triangles) << shipped->resourceName();
        EXPECT_EQ(shipped->normals, built->normals) << shipped->resourceName();
        ASSERT_EQ(shipped->vertices.size(), built->vertices.size()) << shipped->resourceName();
        // Positions and texture coordinates get a small tolerance because the dimensions were
        // recomputed from float bounds; indices and normals must match exactly.
        for (size_t i = 0; i < built->vertices.size(); ++i) {
            EXPECT_NEAR(glm::distance(shipped->vertices[i], built->vertices[i]), 0, 1e-4)
                << shipped->resourceName() << " " << i;
            EXPECT_NEAR(glm::distance(shipped->uv[i], built->uv[i]), 0, 1e-4) << shipped->resourceName() << " " << i;
        }
        ++checked;
    }
    // Without this the test would pass even if no mesh had the expected path prefix.
    EXPECT_GT(checked, 0);
    Resources::Clear();
}

}  // namespace
