/*
 * Adds shadows and outlines by rewriting a graphic's mesh. Shadow appends a shifted, recoloured
 * copy behind the original. Outline sets per-vertex band values when the whole mesh is
 * distance-field geometry, and otherwise uses Shadow's copying with four offsets.
 */
#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/ui/Outline.h"

namespace engine {

ENGINE_COMPONENT(Shadow, "Shadow") {
    t.Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}
ENGINE_COMPONENT(Outline, "Outline") { t.Base<Shadow>(); }

// Emits one copy per offset and then the original, so the original draws on top. The source is
// moved to member buffers first, because the mesh is cleared and refilled; their storage is reused
// between calls.
void Shadow::Apply(UIMesh& mesh, const glm::vec2* offsets, int count) {
    vertices_.assign(mesh.vertices.begin(), mesh.vertices.end());
    indices_.assign(mesh.indices.begin(), mesh.indices.end());
    mesh.vertices.clear();
    mesh.indices.clear();
    const uint32_t rgb = PackColor(Color(effectColor.r, effectColor.g, effectColor.b, 1)) & 0x00FFFFFFu;
    auto append = [&](const glm::vec2* offset) {
        // Each copy's indices start after the vertices already written: for a four-vertex quad,
        // the second copy's are shifted by 4.
        const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
        for (UIVertex v : vertices_) {
            if (offset) {
                v.position += glm::vec3(*offset, 0);
                const float sourceAlpha = static_cast<float>(v.color >> 24) / 255.0f;
                const float alpha = Clamp01(effectColor.a * (useGraphicAlpha ? sourceAlpha : 1.0f));
                // Alpha sits in the top byte and is rounded: 0.5 gives 127.5 + 0.5 = 128.
                v.color = rgb | (static_cast<uint32_t>(alpha * 255.0f + 0.5f) << 24);
                // Otherwise the copy would keep a band in the original's outline colour.
                if (v.outlineWidth > 0) v.outlineColor = v.color;
            }
            mesh.vertices.push_back(v);
        }
        for (uint32_t i : indices_) mesh.indices.push_back(base + i);
    };
    for (int i = 0; i < count; ++i) append(&offsets[i]);
    append(nullptr);
}

void Shadow::ModifyMesh(UIMesh& mesh) { Apply(mesh, &effectDistance, 1); }

void Outline::ModifyMesh(UIMesh& mesh) {
    const glm::vec2 d = effectDistance;
    // Distance-field shapes and glyphs get a band drawn by the shader: one quad instead of five.
    const bool field =
        !mesh.vertices.empty() && std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                                              [](const UIVertex& v) { return v.uv.z > 0.5f && v.uv.w > 0; });
    if (field) {
        const uint32_t rgb = PackColor(Color(effectColor.r, effectColor.g, effectColor.b, 1)) & 0x00FFFFFFu;
        const float thickness = std::max(std::abs(d.x), std::abs(d.y));
        for (UIVertex& v : mesh.vertices) {
            const float sourceAlpha = static_cast<float>(v.color >> 24) / 255.0f;
            const float alpha = Clamp01(effectColor.a * (useGraphicAlpha ? sourceAlpha : 1.0f));
            v.outlineColor = rgb | (static_cast<uint32_t>(alpha * 255.0f + 0.5f) << 24);
            // uv.w converts the thickness to band width: 2 * 0.05 = 0.1. A wider existing band is
            // kept, up to the 0.45 cap.
            v.outlineWidth = std::min(std::max(v.outlineWidth, thickness * v.uv.w), 0.45f);
        }
        return;
    }
    // One copy per diagonal, so the mesh grows to five times its size.
    const glm::vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    Apply(mesh, offsets, 4);
}

}  // namespace engine
