#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Geometry.h"
#include "platform/render/RenderDevice.h"

namespace engine {

class Graphic;
class CanvasScaler;
class ILayoutController;
class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of an interface: everything below it with a RectTransform is laid out in its rectangle and its
// graphics are drawn in hierarchy order (later ones on top).
// - Overlay: drawn over every camera; its space is screen pixels divided by the scale factor.
// - Camera: drawn by `worldCamera` on a plane `planeDistance` in front of it (like the overlay without one).
// - World: a rectangle placed in the world by its transform, seen by every camera whose mask has its layer.
// Canvases inside a canvas are part of the outer one.
class Canvas : public Component {
public:
    ~Canvas() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;  // overlay and camera canvases: higher draws on top

    bool isRootCanvas() const {
        if (enabled() && gameObject().activeInHierarchy() && rootHierarchyVersion_ == Transform::hierarchyVersion() &&
            rootCanvasVersion_ == canvasVersion_)
            return rootFound_;
        return FindRoot();
    }
    Canvas* rootCanvas();
    // Canvas units to screen pixels (1 for world canvases).
    float scaleFactor() const;
    // The camera whose screen this canvas is drawn in: null for overlays.
    Camera* EventCamera() const;

    // Layout state, filled by the interface system when something in the canvas changed.
    struct Item {
        Graphic* graphic;
        Rect rect;
    };
    Rect rootRect;
    std::vector<Item> graphics;  // in drawing order
    std::vector<ILayoutController*> controllers;  // run every frame: they may change what is laid out
    std::vector<RectTransform*> placed;           // the elements the last layout placed
    uint64_t layouts = 0;                         // how many times the canvas was laid out
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIDrawCommand> commands;
    uint64_t registration = 0;

    // Places the root for the screen (overlay and camera canvases) and returns the root rectangle.
    Rect PlaceRoot();
    // Whether PlaceRoot would return rootRect unchanged without looking: a world canvas's rectangle is its own,
    // and it changes only through setters, which mark the canvas.
    bool RootUnchanged() const {
        return renderMode == RenderMode::WorldSpace && placedInWorld_ && !layoutChanged_;
    }

    // Marks every canvas above a transform (itself included) to be laid out again.
    static void MarkLayoutChanged(const Transform& from);
    void MarkLayoutChanged() {
        if (!layoutChanged_) ++marks_;
        layoutChanged_ = true;
    }
    // Moves on whenever a canvas that was not marked is marked.
    static uint64_t marks() { return marks_; }
    bool layoutChanged() const { return layoutChanged_; }
    void ClearLayoutChanged() { layoutChanged_ = false; }
    // Moves on whenever an element that a layout may have listed is destroyed: every canvas is laid out again.
    static uint64_t elementsVersion() { return elementsVersion_; }
    static void ElementDestroyed() { ++elementsVersion_; }
    static uint64_t canvasVersion() { return canvasVersion_; }

private:
    bool HasEnabledCanvasAbove() const;
    bool FindRoot() const;
    // Whether this canvas is a root, as found under the hierarchy and canvas versions it was found at.
    // Only kept while the canvas is active: then every canvas above it is too, so each change of theirs
    // that matters runs OnEnable, OnDisable or the destructor, which move the canvas version on.
    mutable bool rootFound_ = false;
    mutable uint64_t rootHierarchyVersion_ = 0, rootCanvasVersion_ = 0;
    static inline uint64_t canvasVersion_ = 1;
    static inline uint64_t elementsVersion_ = 1;
    static inline uint64_t marks_ = 0;
    bool layoutChanged_ = true;
    bool placedInWorld_ = false;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// How canvas units map to pixels: a constant factor, or scaled with the screen against a reference
// resolution, matching its width (0), its height (1) or a blend of both.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;
    glm::vec2 referenceResolution{720, 1280};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
