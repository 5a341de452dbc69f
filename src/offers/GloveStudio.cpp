/*
 * Keeps a glove preview turning and repaints it when another glove index is chosen.
 */
#include "offers/GloveStudio.h"

#include "platform/content/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Graphic.h"

ENGINE_COMPONENT(GloveStudio, "GloveStudio") {
    t.Field("materials", &GloveStudio::materials)
        .Field("skinnedMeshRenderer", &GloveStudio::skinnedMeshRenderer)
        .Field("gloveGraphics", &GloveStudio::gloveGraphics)
        .Field("handParentTransform", &GloveStudio::handParentTransform)
        .Field("_gloveIndex", &GloveStudio::_gloveIndex);
}

void GloveStudio::OnCreate() { Instance = this; }

void GloveStudio::OnDestroy() {
    // Clears the shared pointer only while it still names this object, so a replacement's
    // registration survives.
    if (Instance.get() == this) Instance = nullptr;
}

void GloveStudio::OnUpdate() {
    // Scaling by frame time keeps the speed independent of frame rate: a 0.02 s frame turns 1
    // degree.
    if (engine::Transform* hand = handParentTransform.get())
        hand->Rotate({0, 0, kTurnDegreesPerSecond * engine::Time::deltaTime()});
}

void GloveStudio::SetGloveIndex(int gloveIndex) {
    _gloveIndex = gloveIndex;
    // The index is already stored, so GloveIndex() reports it even when no material exists and the
    // look stays unchanged.
    if (gloveIndex < 0 || static_cast<size_t>(gloveIndex) >= materials.size()) return;
    engine::Material* glove = materials[static_cast<size_t>(gloveIndex)];
    if (engine::SkinnedMeshRenderer* mesh = skinnedMeshRenderer.get())
        mesh->SetSharedMaterials({mesh->sharedMaterial(), glove});
    for (const engine::Ref<engine::Graphic>& graphic : gloveGraphics)
        if (engine::Graphic* g = graphic.get()) g->material = glove;
}
