#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Math.h"
#include "platform/render/Geometry.h"

namespace engine {

enum class PrimitiveType { None, Cube, Sphere, Cylinder, Capsule, Cone, Quad, Plane };

struct SubMesh {
    int indexStart = 0;
    int indexCount = 0;
};

// Offsets added to the vertices (and normals) in proportion to the shape's weight (0..100).
struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltaVertices;
    std::vector<glm::vec3> deltaNormals;
};

// Triangle geometry. Front faces wind clockwise seen from outside (the world is left-handed).
// Content describes a primitive ({"type": "Mesh", "primitive": "Cylinder", "segments": 12}) or lists the
// arrays; code fills the arrays and calls MarkChanged.
class Mesh : public Asset {
public:
    ~Mesh() override;

    // Procedural description, used when loaded from content with a primitive.
    PrimitiveType primitive = PrimitiveType::None;
    glm::vec3 size{1};  // box size; round shapes: x and z are the diameters, y the height
    int segments = 16;  // around
    int rings = 8;      // from pole to pole
    bool flat = false;  // one normal per face: the faceted low-poly look

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uv;
    std::vector<Color> colors;        // empty: white
    std::vector<uint32_t> triangles;  // three indices per triangle
    std::vector<SubMesh> submeshes;   // empty: one over all triangles
    std::vector<BlendShape> blendShapes;

    void OnLoaded() override;
    // Call after changing the arrays: recomputes the bounds and schedules the upload.
    void MarkChanged();
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    uint64_t version() const { return version_; }

    int subMeshCount() const { return submeshes.empty() ? 1 : static_cast<int>(submeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    int blendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    int GetBlendShapeIndex(const std::string& shapeName) const;
    int vertexCount() const { return static_cast<int>(vertices.size()); }

    // A new primitive mesh.
    static std::shared_ptr<Mesh> Create(PrimitiveType type, const glm::vec3& size = glm::vec3(1), int segments = 16,
                                        int rings = 8, bool flat = false);
    // One shared unit-sized mesh per primitive, for code that needs a plain shape.
    static Mesh* Builtin(PrimitiveType type);
    // Rebuilds the arrays from the procedural description.
    void Build();

    // The renderer's device frees its copy of a mesh through this when the mesh goes away.
    static inline void (*releaseHook)(uint64_t id) = nullptr;

private:
    void MakeFlat();
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
