/*
 * Assembles a small ammunition scene that tests drive frame by frame. A test calls Build once; it
 * makes the managers, then the magazines, then the guns, runs one frame so that start code takes
 * effect, and only then writes the slot values. From there the test advances time with Frames and
 * reads results from the slots or from the captured event lines. Game state and A/B overrides are
 * static, so they are reset on both sides of every test.
 */
#pragma once
// A level in miniature: two gun models, a second-gun model, both magazines and the managers they
// report to, built in code so each test can set the slot values it needs.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ammo/Ammo.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "framework/LevelScript.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sdk/AbTest.h"
#include "platform/ui/Text.h"
#include "weapons/BulletShell.h"
#include "weapons/Gun.h"
#include "weapons/GunManager.h"
#include "weapons/ItemManager.h"

class MagazineRig : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // One "shot" event. `gun` is 1 for the first gun and 2 for the second, while `slot` counts
    // from 0.
    struct Shot {
        int gun, slot;
        float value;
    };

    engine::Engine engine;
    std::vector<std::string> events;
    MagazineManager* manager = nullptr;
    Magazine* mag1 = nullptr;
    Magazine* mag2 = nullptr;
    Gun* gunA = nullptr;   // model 0
    Gun* gunB = nullptr;   // model 1, reached at 100 evolution points
    Gun* gunA2 = nullptr;  // the second gun of model 0
    ItemManager* items = nullptr;
    GunManager* guns = nullptr;
    BaseAssets::LevelScript* limits = nullptr;
    std::vector<float> startValues;  // the first magazine once the level has started
    engine::Material own, grey;
    // Set it before Build, which reads it while making the slots.
    bool slotColliders = false;  // each slot gets a box, as the shipped magazines have

    // The reset comes before anything is built, so no status or override from an earlier test
    // reaches this scene.
    MagazineRig() {
        BaseAssets::BA::ResetAll();
        engine::AbTest::Reset();
        engine::AbTest::SetOverride("Limit=yes");
        engine::EventStream::CaptureTo(&events);
    }
    // `events` is destroyed before `engine`, which is declared above it, so capture must end here
    // or events sent during engine shutdown would write to a dead vector.
    ~MagazineRig() override {
        engine::EventStream::CaptureTo(nullptr);
        engine::AbTest::Reset();
        BaseAssets::BA::ResetAll();
    }

    // `live` values, then mirrors up to `entries`; as many holders as entries, a row along -z. The level's
    // start resets the slots to the bullet damage, so the values are set again once it has started.
    void Build(const std::vector<float>& live, int entries, float fireRate = 0.5f, float bulletDamage = 1) {
        auto* managers = engine::SceneObject::Create("Managers");
        managers->AddComponent<BaseAssets::GameManager>();
        limits = managers->AddComponent<BaseAssets::LevelScript>();
        // The ceiling for slot values; a raise that would pass 100 stops there.
        limits->_bulletDamageLimit = 100;

        mag1 = MakeMagazine("Magazine 1", live, entries);
        mag2 = MakeMagazine("Magazine 2", live, entries);
        // Both magazines are assigned while the manager is inactive, so it never comes alive
        // without them. The guns and items below follow the same pattern.
        auto* holder = Inactive("Magazine Manager");
        manager = holder->AddComponent<MagazineManager>();
        manager->_replaceDistance = 0.5f;
        manager->_magazine1 = mag1;
        manager->_magazine2 = mag2;
        holder->SetActive(true);

        gunA = MakeGun("Gun A", false, 0, fireRate);
        gunB = MakeGun("Gun B", false, 100, fireRate);
        gunA2 = MakeGun("Gun A2", true, 0, fireRate);
        auto* gunsObject = Inactive("Guns");
        guns = gunsObject->AddComponent<GunManager>();
        // Only model 0 has a second gun, so doubling is meant to be tested before evolving to
        // model 1.
        guns->items = {gunA2};
        gunsObject->SetActive(true);
        auto* itemsObject = Inactive("Items");
        items = itemsObject->AddComponent<ItemManager>();
        items->items = {gunA, gunB};
        items->_upgradeValues.BulletDamage = bulletDamage;
        // With a multiplier of 1 evolution points count as given, so 100 points are just enough
        // for model 1.
        items->_valueMultipliers.Evolution = 1;
        itemsObject->SetActive(true);
        Frames(1);  // the item manager starts: model 0 is shown and takes the first magazine
        // Taken between the level's reset and the writes below; afterwards the reset values are
        // gone.
        startValues = ValuesOf(mag1);
        // Writing the live slots of the first magazine is enough: the mirrors and the second
        // magazine follow. Live values 5, 3, 3, 8 with 8 entries read 5, 3, 3, 8, 5, 3, 3, 8 in
        // both.
        for (size_t i = 0; i < live.size(); ++i) mag1->ChangeAmmo(Slot(mag1, static_cast<int>(i)), live[i]);
    }

    void Frames(int n) { engine.StepFrames(n, kFrame); }

    // The index covers mirrors as well as live slots and must be below `entries`; it is not
    // checked.
    Ammo* Slot(Magazine* m, int i) const { return m->ammos[static_cast<size_t>(i)].get(); }
    // One value per entry, mirrors included, so the result is as long as `entries` and not as the
    // live list.
    std::vector<float> ValuesOf(Magazine* m) const {
        std::vector<float> out;
        for (const auto& a : m->ammos) out.push_back(a->Value());
        return out;
    }
    static std::string Shown(const Ammo* a) { return a->TextMesh()->text; }
    // The material pointer itself, to be compared with `&own` or `&grey`.
    static engine::Material* Drawn(const Ammo* a) { return a->CurrentShell()->_rndr->sharedMaterial(); }
    // Index of the first active look, -1 when all are hidden.
    static int ShownLook(const Ammo* a) {
        for (size_t i = 0; i < a->Shells().size(); ++i)
            if (a->Shells()[i]->gameObject().activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // Finds the seat by comparing the slot's parent with each holder, so it tells where an entry
    // sits after re-seating. The result is -1 when the parent is not a holder of this magazine.
    int HolderOf(Magazine* m, int entry) const {
        const engine::Transform* parent = Slot(m, entry)->transform().parent();
        for (size_t h = 0; h < m->ammoHolders.size(); ++h)
            if (m->ammoHolders[h].get() == parent) return static_cast<int>(h);
        return -1;
    }
    // Shots of both guns mixed, in the order fired and counted from the start of the test; other
    // events are skipped.
    std::vector<Shot> Shots() const {
        std::vector<Shot> out;
        for (const std::string& line : events) {
            const auto j = nlohmann::json::parse(line);
            if (j["event"] == "shot")
                out.push_back({j["gun"].get<int>(), j["slot"].get<int>(), j["value"].get<float>()});
        }
        return out;
    }

private:
    // Lets a caller attach components and fill their fields before activation can run any of their
    // code.
    static engine::SceneObject* Inactive(const std::string& name, engine::Transform* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name, parent);
        o->SetActive(false);
        return o;
    }

    // Two looks: [0, 10) and [10, 50), each drawn with `own` and greyed with `grey`; a value text under a canvas.
    Ammo* MakeAmmo(engine::Transform& parent, int index, float value) {
        auto* o = engine::SceneObject::Create("Ammo " + std::to_string(index), &parent);
        auto* ammo = o->AddComponent<Ammo>();
        // Only a first value; the level's start overwrites it before a test sees it.
        ammo->_value = value;
        if (slotColliders) o->AddComponent<engine::BoxCollider>();
        for (glm::vec2 range : {glm::vec2(0, 10), glm::vec2(10, 50)}) {
            auto* look = engine::SceneObject::Create("Look", &o->transform());
            auto* renderer = look->AddComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterial(&own);
            auto* shell = look->AddComponent<BulletShell>();
            shell->_range = range;
            shell->_rndr = renderer;
            shell->_imitateMaterial = &grey;
        }
        auto* canvas = engine::SceneObject::Create("Canvas", &o->transform());
        ammo->canvas = canvas;
        ammo->_textMesh = engine::SceneObject::Create("Value", &canvas->transform())->AddComponent<engine::Text>();
        auto* placement = engine::SceneObject::Create("Placement Value", &canvas->transform());
        ammo->_textMesh1 = placement->AddComponent<engine::Text>();
        // The second text starts hidden, so the ordinary value is the one on show.
        placement->SetActive(false);
        return ammo;
    }

    // With live values 5, 7, 9 and 6 entries, entries 0 to 2 are live and 3 to 5 mirror them in
    // the same order. `live` must not be empty, since its size is the divisor that picks the value
    // and the target.
    Magazine* MakeMagazine(const std::string& name, const std::vector<float>& live, int entries) {
        auto* o = Inactive(name);
        auto* m = o->AddComponent<Magazine>();
        m->ammoRepeat = static_cast<int>(live.size());
        for (int i = 0; i < entries; ++i) {
            auto* h = engine::SceneObject::Create("Holder " + std::to_string(i), &o->transform());
            // Holder i stands at z = -0.3 * i, so holder 2 is at -0.6.
            h->transform().SetLocalPosition({0, 0, -0.3f * static_cast<float>(i)});
            m->ammoHolders.emplace_back(&h->transform());
        }
        for (int i = 0; i < entries; ++i) {
            Ammo* a = MakeAmmo(*m->ammoHolders[i], i, live[i % live.size()]);
            if (i >= m->ammoRepeat) {
                a->imitate = true;
                // The live entries come first in the loop, so the target is already in the list
                // when a mirror asks for it.
                a->imitationTarget = m->ammos[i % live.size()];
            }
            m->ammos.emplace_back(a);
        }
        return m;
    }

    // The gun is returned inactive and is shown later by its manager. `evolution` is the number of
    // points at which the model is reached.
    static Gun* MakeGun(const std::string& name, bool subGun, float evolution, float fireRate) {
        auto* o = Inactive(name);
        auto* gun = o->AddComponent<Gun>();
        gun->subGun = subGun;
        gun->_baseValues.Evolution = evolution;
        gun->_baseValues.FireRate = fireRate;
        auto* holder = engine::SceneObject::Create("Mag Holder", &o->transform());
        // An offset on all three axes, so a magazine that takes the gun's own position instead of
        // the holder's is noticed.
        holder->transform().SetLocalPosition({0.2f, 0.1f, -0.4f});
        gun->_magHolder = &holder->transform();
        return gun;
    }
};
