/*
 * Holds what drawn interface elements share: collecting vertices, combining colours and telling
 * the canvas when its layout is out of date. Build is the way in: it empties the mesh, lets the
 * subclass fill it through PopulateMesh, then passes the result to the modifiers.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Graphic, "Graphic") {
    t.Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void UIMesh::AddQuad(const glm::vec2 p[4], const glm::vec2 uv[4], uint32_t color, float mode) {
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    // distanceScale is copied into each vertex here, so it must be set on the mesh before shapes
    // are added.
    for (int i = 0; i < 4; ++i) vertices.push_back({glm::vec3(p[i], 0), glm::vec4(uv[i], mode, distanceScale), color});
    // Two triangles share the diagonal from corner 0 to corner 2; with base 4 they are 4, 5, 6 and
    // 4, 6, 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIMesh::AddTriangleFan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs, uint32_t color,
                            float mode) {
    // Fewer than three points enclose no area. Otherwise n points give n - 2 triangles around the
    // first one, and uvs needs an entry for each point.
    if (points.size() < 3) return;
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < points.size(); ++i)
        vertices.push_back({glm::vec3(points[i], 0), glm::vec4(uvs[i], mode, distanceScale), color});
    for (uint32_t i = 1; i + 1 < points.size(); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
}

ILayoutController::~ILayoutController() { Canvas::ElementDestroyed(); }

Graphic::~Graphic() { Canvas::ElementDestroyed(); }
void Graphic::OnEnable() { Canvas::MarkLayoutChanged(transform()); }
void Graphic::OnDisable() { Canvas::MarkLayoutChanged(transform()); }

Color Graphic::DrawColor() const {
    Color c = color;
    if (material)
        c = Color(c.r * material->color.r, c.g * material->color.g, c.b * material->color.b, c.a * material->color.a);
    return Color(c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::rect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

Canvas* Graphic::canvas() const {
    Canvas* c = GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

void Graphic::Build(UIMesh& mesh, const Rect& rect) {
    mesh.Clear();
    PopulateMesh(mesh, rect);
    // Modifiers run in component order, each working on what the one before it left.
    for (auto& component : gameObject().components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<IMeshModifier*>(component.get())) modifier->ModifyMesh(mesh);
    }
}

}  // namespace engine
