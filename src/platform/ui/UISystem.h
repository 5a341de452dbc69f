#pragma once
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Canvas;
class SceneObject;

// Lays out and draws every canvas, and finds the interface element under a screen point.
class UISystem : public Subsystem, public OverlayDrawer {
public:
    UISystem();
    static UISystem& Get();
    static UISystem* Find();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // Places the canvases for the screen, lays out their elements and lists their graphics.
    void UpdateLayout();
    // Lays out unless that was done this frame with the same canvases.
    void EnsureLayout() {
        if (!layoutCurrent_) UpdateLayout();
    }
    // The topmost interface graphic that catches the pointer at a screen point.
    bool Raycast(const glm::vec2& screen, RaycastResult& out);

    void PrepareFrame() override;
    void OnEndFrame() override { layoutCurrent_ = false; }  // destroys and loads are done
    void PrepareLayout() override { UpdateLayout(); }
    void CollectWorld(const Camera& camera, UIDrawList& out) override;
    void CollectCameraSpace(const Camera& camera, UIDrawList& out) override;
    void CollectOverlay(UIDrawList& out) override;

private:
    bool Settled();
    void LayOutChanged();
    void LayOut(Canvas& canvas, const Rect& root);
    bool Adjusted(Canvas& canvas);
    void Walk(Canvas& canvas, SceneObject& object, const Rect& parentRect, bool isRoot);
    void BuildMesh(Canvas& canvas);
    static void Append(const Canvas& canvas, UIDrawList& out);
    bool HitCanvas(Canvas& canvas, const glm::vec2& screen, RaycastResult& out);
    std::vector<Canvas*> Roots(bool (*accept)(const Canvas&)) const;

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    // What the last layout found: the drawable canvases placed for the screen, those placed in the world with
    // the controllers of all of them.
    std::vector<Canvas*> screenRoots_, worldRoots_;
    std::vector<ILayoutController*> controllers_;
    uint64_t marks_ = 0, watchedMoves_ = 0;
    bool settled_ = false;  // nothing was left marked by the last layout
    UIMesh scratch_;
    uint64_t registrations_ = 0;
    uint64_t hierarchyVersion_ = 0, elementsVersion_ = 0, canvasVersion_ = 0;
    bool layoutCurrent_ = false;
};

}  // namespace engine
