#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/RenderDevice.h"

namespace engine {

class Canvas;
class RectTransform;

// Vertices of one graphic in its own space, before they are placed in the canvas.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    const Texture* texture = nullptr;  // for image vertices (mode 0); null draws white
    float distanceScale = 0;           // atlas vertices: distance-field units per canvas unit (for outlines)
    void Clear() {
        vertices.clear();
        indices.clear();
        texture = nullptr;
        distanceScale = 0;
    }
    // Corners in order lower-left, upper-left, upper-right, lower-right; uv.z is the mode (1: atlas).
    void AddQuad(const glm::vec2 p[4], const glm::vec2 uv[4], uint32_t color, float mode);
    void AddTriangleFan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs, uint32_t color,
                        float mode);
};

// Components that change a graphic's vertices after it has built them (outline, shadow).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

// Components that adjust layout before the canvas lays out and draws (sliders place their fill). They run
// every frame, also when nothing in the canvas changed, and change what is laid out through the setters. A
// component that is one marks its canvas (`Canvas::MarkLayoutChanged`) when it is enabled or disabled.
class ILayoutController {
public:
    virtual ~ILayoutController();
    virtual void UpdateLayout() = 0;
};

// Something drawn in a canvas: an image or a text, in its RectTransform's rectangle.
class Graphic : public Component {
public:
    ~Graphic() override;
    void OnEnable() override;
    void OnDisable() override;

    Color color = Color::White();
    Material* material = nullptr;  // only its colour is used: it tints the graphic
    bool raycastTarget = true;     // catches the pointer (and blocks what is under it)

    // The colour drawn: colour x material colour x the control's state tint.
    Color DrawColor() const;
    void SetTint(const Color& tint) { tint_ = tint; }
    const Color& tint() const { return tint_; }

    RectTransform* rectTransform() const;
    Rect rect() const;
    Canvas* canvas() const;

    // Builds the vertices for the rectangle, then lets the modifiers on the object change them.
    void Build(UIMesh& mesh, const Rect& rect);

protected:
    virtual void PopulateMesh(UIMesh& mesh, const Rect& rect) = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
