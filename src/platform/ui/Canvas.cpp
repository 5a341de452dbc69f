/*
 * Finds which canvas is the root of a hierarchy, works out how many screen pixels one canvas unit
 * covers, and places the root transform for its render mode. PlaceRoot takes its scale from
 * scaleFactor, which asks an enabled CanvasScaler on the same object. Canvases share one static
 * version number that moves on when a canvas is enabled, disabled or destroyed, and FindRoot
 * reuses its answer only while that number and the hierarchy version stand still.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace engine {

ENGINE_ENUM(RenderMode, {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                         {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                         {"WorldSpace", RenderMode::WorldSpace}});
ENGINE_ENUM(ScaleMode, {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                        {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
ENGINE_ENUM(ScreenMatchMode, {{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                              {"Expand", ScreenMatchMode::Expand},
                              {"Shrink", ScreenMatchMode::Shrink}});

ENGINE_COMPONENT(Canvas, "Canvas") {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder);
}
ENGINE_COMPONENT(CanvasScaler, "CanvasScaler") {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

// With a 720x1280 reference on a 1440x1280 screen, w is 2 and h is 1: Expand gives 1, Shrink gives
// 2 and a half-way match gives 2^0.5, about 1.41. Expand fits the whole reference inside the
// canvas, while Shrink fits the canvas inside the reference.
float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    // The floor keeps PlaceRoot from dividing the screen size by zero.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    const float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
    const float w = screenWidth / rw, h = screenHeight / rh;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(w, h);
        case ScreenMatchMode::Shrink: return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blend in log space so that matching half way treats doubling width and height alike.
    const float m = Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, std::log2(w) * (1 - m) + std::log2(h) * m);
}

Canvas::~Canvas() { ++canvasVersion_; }

void Canvas::MarkLayoutChanged(const Transform& from) {
    for (const Transform* t = &from; t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) c->MarkLayoutChanged();
}

// Enabling can change which canvas is the root for those below, so the version moves on and their
// kept answers are searched for again.
void Canvas::OnEnable() {
    ++canvasVersion_;
    layoutChanged_ = true;
    UISystem::Get().Register(this);
}
void Canvas::OnDisable() {
    ++canvasVersion_;
    if (UISystem* ui = UISystem::Find()) ui->Unregister(this);
}

bool Canvas::HasEnabledCanvasAbove() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return true;
    return false;
}

bool Canvas::FindRoot() const {
    if (!isActiveAndEnabled()) return !HasEnabledCanvasAbove();
    if (rootHierarchyVersion_ != Transform::hierarchyVersion() || rootCanvasVersion_ != canvasVersion_) {
        rootFound_ = !HasEnabledCanvasAbove();
        rootHierarchyVersion_ = Transform::hierarchyVersion();
        rootCanvasVersion_ = canvasVersion_;
    }
    return rootFound_;
}

// Walks to the top without stopping early, so the outermost enabled canvas wins. A disabled one in
// between is passed over, and with none above the canvas returns itself.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled()
               ? scaler->ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()))
               : 1.0f;
}

Camera* Canvas::EventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // Null when no camera is set, which matches PlaceRoot placing such a canvas like an overlay.
    if (renderMode == RenderMode::ScreenSpaceCamera) return worldCamera.get();
    return worldCamera ? worldCamera.get() : Camera::main();
}

namespace {
// Sets the placement only where it differs, so that a canvas standing still keeps its transforms clean.
void Place(Transform& t, const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    if (t.position() != position || t.rotation() != rotation) t.SetPositionAndRotation(position, rotation);
    if (t.localScale() != scale) t.SetLocalScale(scale);
}
}  // namespace

Rect Canvas::PlaceRoot() {
    // Remembered for RootUnchanged: after a switch from a screen mode, the first world placement
    // has to run in order to clear drivenByCanvas.
    placedInWorld_ = renderMode == RenderMode::WorldSpace;
    RectTransform* rt = GetComponent<RectTransform>();
    Transform& t = transform();
    Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (renderMode == RenderMode::WorldSpace) {
        if (rt) rt->drivenByCanvas = false;
        return rt ? rt->RectIn(Rect()) : Rect();
    }
    const float s = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const glm::vec2 size(w / s, h / s);
    if (rt) {
        rt->drivenByCanvas = true;
        rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rt->SetPivot(glm::vec2(0.5f));
        rt->SetAnchoredPosition(glm::vec2(0));
        rt->SetSizeDelta(size);
    }
    if (camera) {
        // Keeps the plane just beyond the near clip plane, where it would otherwise be cut away.
        const float d = std::max(planeDistance, camera->nearClipPlane + 1e-3f);
        const float viewHeight = camera->orthographic ? 2 * camera->orthographicSize
                                                      : 2 * d * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        // World size of one canvas unit. With an orthographic size of 5, a screen 1000 pixels high
        // and s = 2, it is 10 / 1000 * 2 = 0.02, so the canvas height of 500 units fills the view
        // height of 10.
        const float unit = viewHeight / h * s;
        const Transform& ct = camera->transform();
        Place(t, ct.position() + ct.forward() * d, ct.rotation(), glm::vec3(unit));
    } else {
        // The centre sits at half the screen, so the scaled rectangle runs from 0 to w and from 0
        // to h in pixels.
        Place(t, glm::vec3(w * 0.5f, h * 0.5f, 0), glm::quat(1, 0, 0, 0), glm::vec3(s, s, 1));
    }
    return Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
}

}  // namespace engine
