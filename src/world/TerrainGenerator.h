#pragma once
#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {
class SceneObject;
}

// The ground of a road piece: a box whose top lies at height 0, centred across x, from -StartBuffer to
// Length + EndBuffer along z. Every face has its own vertices; on the top, bottom and sides v is the local z.
class TerrainGenerator {
public:
    struct TerrainDimensions {
        float Width = 0;
        float Length = 0;
        float StartBuffer = 0;
        float EndBuffer = 0;
        float Thickness = 0;
    };

    static std::shared_ptr<engine::Mesh> CreateTerrainMesh(const TerrainDimensions& terrainDimensions);
    // Builds a "Terrain" object drawing that mesh with `terrainMaterial`; the object passed in is destroyed
    // and `terrainObject` becomes the new one.
    static void CreateTerrain(const TerrainDimensions& terrainDimensions, engine::Material* terrainMaterial,
                              engine::SceneObject*& terrainObject);
};
