/*
 * Scrolls the belt's texture in step with the objects carried on it and answers where the band
 * lies. The road and band generators are found among the parents in OnStart, so before that
 * Generator returns null and the position queries return zero.
 */
#include "world/Band.h"

#include "economy/CurveMover.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "world/BandGenerator.h"
#include "world/RoadGenerator.h"

ENGINE_COMPONENT(Band, "Band") {}

void Band::OnCreate() { Instance = this; }

void Band::OnDestroy() {
    // A newer band may have taken over Instance already; it must not be cleared by the old one.
    if (Instance.get() == this) Instance = nullptr;
}

void Band::OnStart() {
    renderer_ = GetComponentInChildren<engine::Renderer>();
    material_ = renderer_ ? renderer_->material() : nullptr;
    roadGenerator_ = GetComponentInParent<RoadGenerator>();
    bandGenerator_ = GetComponentInParent<BandGenerator>();
}

void Band::OnUpdate() {
    if (!renderer_ || !material_ || !bandGenerator_) return;
    // The stripes move with the bullets riding the band (texture v runs along the band in units).
    const float unitsPerSecond = bandGenerator_->bandSpeed * CurveMover::kUnitsPerSpeed;
    // Scaling turns world units into texture units: at 2 units per second, a scale of 0.5 and a
    // 0.1 s frame, the offset drops by 0.1.
    material_->mainTextureOffset.y -= engine::Time::deltaTime() * unitsPerSecond * material_->mainTextureScale.y;
}

float Band::BandStart() const { return roadGenerator_ ? roadGenerator_->roadStart : 0; }
float Band::BandEnd() const { return roadGenerator_ ? roadGenerator_->roadEnd : 0; }
glm::vec3 Band::BandPosition() const { return bandGenerator_ ? bandGenerator_->offset : glm::vec3(0); }
