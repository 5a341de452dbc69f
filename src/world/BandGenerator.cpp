/*
 * Loads the band's settings from content and publishes the current generator through Instance. On
 * destruction Instance is cleared only if it still points here, so a replacement generator stays
 * registered.
 */
#include "world/BandGenerator.h"

#include "platform/content/Registry.h"
#include "platform/render/Material.h"

ENGINE_COMPONENT(BandGenerator, "BandGenerator") {
    t.Field("width", &BandGenerator::width)
        .Field("thickness", &BandGenerator::thickness)
        .Field("material", &BandGenerator::material)
        .Field("offset", &BandGenerator::offset)
        .Field("bandSpeed", &BandGenerator::bandSpeed)
        .Field("makeBandStatic", &BandGenerator::makeBandStatic);
}

void BandGenerator::OnCreate() { Instance = this; }

void BandGenerator::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
