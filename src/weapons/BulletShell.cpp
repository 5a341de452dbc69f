/*
 * Shows and hides one bullet look and switches its renderer between the original materials and a
 * grey set. Init has to run first, as it fills the two arrays that BecomeGrey and BackToOriginal
 * hand to the renderer, and it leaves the object hidden until Activate.
 */
#include "weapons/BulletShell.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

ENGINE_COMPONENT(BulletShell, "BulletShell") {
    t.Field("_range", &BulletShell::_range)
        .Field("_rndr", &BulletShell::_rndr)
        .Field("_imitateMaterial", &BulletShell::_imitateMaterial)
        .Field("_particles", &BulletShell::_particles);
}

engine::Material* BulletShell::GetMaterial() const { return _rndr ? _rndr->sharedMaterial() : nullptr; }

void BulletShell::Init() {
    if (_rndr) {
        _tempArray = _rndr->sharedMaterials();
        // One grey entry per material slot, so a renderer with three slots has all three replaced.
        _imitateArray.assign(_tempArray.size(), _imitateMaterial);
    }
    gameObject().SetActive(false);
}

void BulletShell::Activate(bool inMagazine) {
    gameObject().SetActive(true);
    // In the magazine the shell is shown without starting its trails.
    if (inMagazine) return;
    for (const engine::Ref<engine::ParticleSystem>& trail : _particles)
        if (trail) trail->Play();
}

void BulletShell::Deactivate(bool) { gameObject().SetActive(false); }

void BulletShell::BecomeGrey() {
    // Without a grey material the array holds only nulls, so the original look is kept.
    if (_rndr && _imitateMaterial) _rndr->SetSharedMaterials(_imitateArray);
}

void BulletShell::BackToOriginal() {
    if (_rndr) _rndr->SetSharedMaterials(_tempArray);
}

void BulletShell::ChangeLayer(int layerIndex) {
    if (_rndr) _rndr->gameObject().SetLayer(layerIndex);
}
