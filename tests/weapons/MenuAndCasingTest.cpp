#include <gtest/gtest.h>

#include "WeaponRig.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/ParticleSystemRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/EmptyBulletCasingEmitter.h"
#include "weapons/ItemInfoUI.h"

using namespace weapons_test;

namespace {

ItemInfoUI* Info(ItemInfoUI::InfoType type, engine::Sprite* sprite, bool withText) {
    SceneObject* o = SceneObject::Create("Info");
    o->SetActive(false);
    if (sprite) o->AddComponent<engine::Image>()->sprite = sprite;
    if (withText) o->AddComponent<engine::Text>();
    ItemInfoUI* info = o->AddComponent<ItemInfoUI>();
    info->infoType = type;
    o->SetActive(true);
    return info;
}

// One icon per model in the menu: only the chosen model's shows, and none once there is no next model.
TEST(ItemInfoUI, ShowsTheChosenModelsIconAndTheNextModelsEvolution) {
    engine::Sprite pistol, uzi;
    WeaponRig rig(Models{{0}, {100}});
    rig.Model(0)->_icon = &pistol;
    rig.Model(1)->_icon = &uzi;
    ItemInfoUI* nextPistol = Info(ItemInfoUI::InfoType::Next, &pistol, false);
    ItemInfoUI* nextUzi = Info(ItemInfoUI::InfoType::Next, &uzi, true);
    ItemInfoUI* current = Info(ItemInfoUI::InfoType::Current, &pistol, false);
    rig.Frames(1);
    EXPECT_FALSE(nextPistol->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(nextUzi->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(nextUzi->GetComponent<engine::Text>()->text, "100");
    EXPECT_TRUE(current->GetComponent<engine::Image>()->enabled());

    rig.items->UpdateValues(100, 0, 0, 0, 0, 0);  // the last model: nothing comes next
    EXPECT_FALSE(nextUzi->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(nextUzi->GetComponent<engine::Text>()->text, "");
    EXPECT_FALSE(current->GetComponent<engine::Image>()->enabled());
}

// Each slot of the first magazine gets a look of its own colour; the emitter throws a casing of the colour
// of the slot fired last, also the last live slot once the index has come round (three slots here).
TEST(EmptyBulletCasingEmitter, TheCasingTakesTheColourOfTheSlotFiredLast) {
    WeaponRig rig(Models{{0}, {100}}, {}, 3);
    Magazine* magazine = rig.magazines->Magazine1();
    std::vector<std::unique_ptr<engine::Material>> colours;
    for (const auto& ammo : magazine->Ammos()) {
        colours.push_back(std::make_unique<engine::Material>());
        SceneObject* look = SceneObject::Create("Look", &ammo->transform());
        auto* renderer = look->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(colours.back().get());
        BulletShell* shell = look->AddComponent<BulletShell>();
        shell->_range = {-1000, 1000};
        shell->_rndr = renderer;
        ammo->Init();
    }
    SceneObject* casingRoot = SceneObject::CreateDetached("Casing");
    casingRoot->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    engine::Template casing;
    casing.SetRoot(casingRoot);
    magazine->gameObject().SetActive(false);
    auto* emitter = magazine->gameObject().AddComponent<EmptyBulletCasingEmitter>();
    emitter->_particleSystem = &casing;
    magazine->gameObject().SetActive(true);
    rig.Frames(1);
    rig.SetSlots({1, 2, 3});

    auto casingMaterial = [&] {
        emitter->Emmit();
        const auto systems = magazine->GetComponentsInChildren<engine::ParticleSystem>();
        for (engine::ParticleSystem* ps : systems)
            if (ps->IsPlaying() && ps->time() == 0)
                return ps->GetComponent<engine::ParticleSystemRenderer>()->sharedMaterial();
        return static_cast<engine::Material*>(nullptr);
    };
    rig.Model(0)->LoadGun();
    EXPECT_EQ(casingMaterial(), colours[0].get());
    rig.Frames(1);  // the first casing is under way, the next starts afresh
    for (int i = 0; i < 2; ++i) rig.Model(0)->LoadGun();
    ASSERT_EQ(magazine->BulletIndex(), 0);
    EXPECT_EQ(casingMaterial(), colours[2].get());
}

}  // namespace
