#include <gtest/gtest.h>

#include <filesystem>

#include <stb/stb_image_write.h>

#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"

using namespace engine;

namespace {
// Every triangle must wind clockwise seen from the side its normals point to (the world is left-handed:
// cross(b - a, c - a) points out of the front face).
void ExpectOutwardWinding(const Mesh& m) {
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        const uint32_t a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
        const glm::vec3 face = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
        const glm::vec3 normal = m.normals[a] + m.normals[b] + m.normals[c];
        ASSERT_GT(glm::dot(face, normal), 0) << "triangle " << i / 3;
    }
}
}  // namespace

TEST(Mesh, PrimitivesAreClosedUnitShapesFacingOutwards) {
    struct Case {
        PrimitiveType type;
        glm::vec3 size;
    };
    for (const Case& c : {Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
                          Case{PrimitiveType::Cylinder, {1, 2, 1}}, Case{PrimitiveType::Capsule, {1, 2, 1}},
                          Case{PrimitiveType::Cone, {1, 1, 1}}, Case{PrimitiveType::Quad, {1, 1, 1}},
                          Case{PrimitiveType::Plane, {1, 1, 1}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        for (bool flat : {false, true}) {
            auto mesh = Mesh::Create(c.type, c.size, 12, 8, flat);
            ASSERT_FALSE(mesh->triangles.empty());
            EXPECT_EQ(mesh->triangles.size() % 3, 0u);
            EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
            EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
            ExpectOutwardWinding(*mesh);
        }
    }
    // Sizes: a cube of the given size, a capsule as tall as its height with round ends, a 10 x 10 plane.
    EXPECT_EQ(Mesh::Create(PrimitiveType::Cube, {2, 4, 6})->bounds().size(), glm::vec3(2, 4, 6));
    const Bounds capsule = Mesh::Create(PrimitiveType::Capsule, {1, 2, 1})->bounds();
    EXPECT_NEAR(capsule.size().y, 2, 1e-5);
    EXPECT_NEAR(capsule.size().x, 1, 1e-5);
    EXPECT_NEAR(Mesh::Create(PrimitiveType::Plane)->bounds().size().z, 10, 1e-5);
    EXPECT_EQ(Mesh::Create(PrimitiveType::Cube)->vertices.size(), 24u);
}

TEST(Mesh, BlendShapeWeightsMoveTheDrawnVertices) {
    Engine engine;
    auto mesh = Mesh::Create(PrimitiveType::Quad);
    BlendShape grow{"Grow", std::vector<glm::vec3>(mesh->vertices.size(), glm::vec3(0, 1, 0)), {}};
    mesh->blendShapes.push_back(grow);
    auto* renderer = SceneObject::Create("piece")->AddComponent<SkinnedMeshRenderer>();
    renderer->SetMesh(mesh);
    EXPECT_EQ(renderer->DrawMesh(), mesh.get());  // no weight: the mesh itself
    renderer->SetBlendShapeWeight(0, 50);
    const Mesh* drawn = renderer->DrawMesh();
    ASSERT_NE(drawn, mesh.get());
    EXPECT_NEAR(drawn->vertices[0].y - mesh->vertices[0].y, 0.5f, 1e-6);
    EXPECT_NEAR(drawn->bounds().center.y, 0.5f, 1e-6);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 50);
    EXPECT_EQ(renderer->GetBlendShapeWeight(3), 0);  // past the end
    EXPECT_EQ(renderer->DrawMesh(), drawn);          // unchanged weights reuse the deformed copy
}

TEST(Material, OwnInstancesLeaveTheSharedMaterialAlone) {
    Engine engine;
    auto shared = std::make_shared<Material>();
    shared->color = Color(1, 0, 0);
    SceneObject* a = SceneObject::Create("a");
    a->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(PrimitiveType::Cube));
    auto* ra = a->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    Material* own = ra->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(ra->material(), own);  // made once
    own->color = Color(0, 1, 0);
    EXPECT_EQ(shared->color, Color(1, 0, 0));
    EXPECT_EQ(ra->sharedMaterial(), own);

    // A copy shares the instance (as the original holds it) and keeps it alive after the original is gone;
    // asking the copy for its own instance then makes another.
    SceneObject* b = Instantiate(a);
    auto* rb = b->GetComponent<MeshRenderer>();
    EXPECT_EQ(rb->sharedMaterial(), own);
    SceneObject::Destroy(a);
    engine.Step(1.0 / 60);
    EXPECT_EQ(rb->sharedMaterial()->color, Color(0, 1, 0));
    EXPECT_NE(rb->material(), own);
}

TEST(Texture, PngFilesLoadBottomRowFirstAndPatternsDraw) {
    const std::string path = (std::filesystem::temp_directory_path() / "muzzle_texture_test.png").string();
    // 2 x 2: top row red, green; bottom row blue, white.
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    ASSERT_TRUE(stbi_write_png(path.c_str(), 2, 2, 4, pixels, 8));
    Texture t;
    ASSERT_TRUE(t.LoadPng(path));
    EXPECT_EQ(t.pixelWidth(), 2);
    EXPECT_EQ(t.GetPixel(0, 0), Color(0, 0, 1, 1));  // v = 0 is the bottom
    EXPECT_EQ(t.GetPixel(1, 1), Color(0, 1, 0, 1));
    EXPECT_FALSE(t.LoadPng(path + ".missing"));
    std::filesystem::remove(path);

    auto checker = Texture::CreatePattern(TexturePattern::Checker, 4, 4, Color::White(), Color::Black(), 2);
    EXPECT_EQ(checker->GetPixel(0, 0), Color::White());
    EXPECT_EQ(checker->GetPixel(2, 0), Color::Black());
    EXPECT_EQ(checker->GetPixel(2, 2), Color::White());
}
