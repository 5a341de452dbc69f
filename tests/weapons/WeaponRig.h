/*
 * Builds a small weapon scene in code and lets a test step it by hand. The constructor resets
 * process-wide state first, registers the store settings and save level next, and then creates the
 * store, magazines, guns and bullet pool that the test works with. Managers are put together on
 * inactive objects and switched on last, so their first hooks run with the fields filled in. Tests
 * reach the parts through the public pointers, advance time with Frames and read captured events
 * with Count. Save data, resources and the event capture are shared by the whole process, so two
 * rigs must not live at the same time.
 */
#pragma once
// A level's weapon in code: an upgrade store, gun models with three pieces each (and their second-gun
// copies), the item and gun managers, two magazines and a bullet pool.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ammo/Ammo.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "feedback/SoundManager.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/UpgradeData.h"
#include "framework/UpgradeManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Curve.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/sdk/AbTest.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/BulletShell.h"
#include "weapons/Gun.h"
#include "weapons/GunManager.h"
#include "weapons/ItemManager.h"

namespace weapons_test {

using BaseAssets::BA;
using engine::SceneObject;

// The level goes into the save data, while the three floats become the start values of their
// upgrades, so the two kinds take different routes into the store.
struct StoreLevels {
    int evolution = 0;
    float damage = 2, fireRate = 0, income = 0;  // the values the store gives at any level
};

// Both curves are flat, so a test picks just the save name and the start value and needn't allow
// for a curve's shape.
inline BaseAssets::UpgradeData Upgrade(const std::string& name, float value) {
    BaseAssets::UpgradeData d;
    d.saveName = name;
    d.startValue = value;
    d.maxLevel = 10;
    d.valueIncrementCurve = engine::AnimationCurve::Constant(0, 1, 1);
    d.costIncrementCurve = engine::AnimationCurve::Constant(0, 1, 1);
    return d;
}

// Makes the store the level scene reads by name.
inline void AddUpgradeSettings(const StoreLevels& store) {
    // The settings object is handed over to Resources, and the rig's destructor drops it with
    // Resources::Clear.
    auto settings = std::make_unique<BaseAssets::UpgradeSettings>();
    settings->upgrades = {Upgrade("Damage", store.damage), Upgrade("FireRate", store.fireRate),
                          Upgrade("Income", store.income), Upgrade("Evolution", 0)};
    engine::Resources::Add("UpgradeSettings", std::move(settings));
    // The Evolution upgrade itself starts at 0; the level a test asks for arrives through the save
    // data under the same name, so the two strings must stay equal.
    BA::SaveData.upgradeData.Set("Evolution", store.evolution);
}

// One spec builds two guns, the model and its second-gun copy. Models{{0}, {100}} sets just
// evolution for two models and leaves the other fields at these defaults.
struct ModelSpec {
    float evolution = 0;
    float fireRate = 0.5f;
    float range = 20;
    float gunDamage = 0;
};

using Models = std::vector<ModelSpec>;

class WeaponRig {
public:
    // The order matters: the reset comes before anything is registered, and the store exists
    // before the magazines and guns. Each entry of models yields a gun in items and one in guns at
    // the same index.
    explicit WeaponRig(std::vector<ModelSpec> models, StoreLevels store = {}, int ammoRepeat = 4) {
        BA::ResetAll();
        // The process id in the name keeps test programs that run side by side from sharing a data
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("muzzle-weapons-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        BaseAssets::Defines::SetDataDirectory(dir_);
        engine::AbTest::Reset();
        engine::AbTest::SetOverride("Gun=no");  // pieces fly in one by one
        // The stream keeps the address of a member, so the destructor has to detach it before that
        // member goes away.
        engine::EventStream::CaptureTo(&events);
        MakeSounds();
        AddUpgradeSettings(store);
        store_ = SceneObject::Create("Store");
        store_->AddComponent<BaseAssets::UpgradeManager>();
        MakeMagazines(ammoRepeat);
        SceneObject* hands = SceneObject::Create("Hands");
        SceneObject* managers = Inactive("Weapons");
        items = managers->AddComponent<ItemManager>();
        guns = managers->AddComponent<GunManager>();
        items->_valueMultipliers = {1, 1, 1, 1, 1, 1, 0};
        for (size_t i = 0; i < models.size(); ++i) {
            items->items.emplace_back(MakeGun(hands, models[i], false, i));
            guns->items.emplace_back(MakeGun(hands, models[i], true, i));
        }
        // Switched on after both lists are full, so the managers' first hooks see all the guns.
        managers->SetActive(true);
        MakeBulletPool();
    }
    // Members are destroyed after this body has run, so the capture is cut here while events still
    // exists. The data directory is unset before its folder is deleted.
    ~WeaponRig() {
        engine::EventStream::CaptureTo(nullptr);
        BA::ResetAll();
        engine::Resources::Clear();
        engine::AbTest::Reset();
        BaseAssets::Defines::SetDataDirectory({});
        std::filesystem::remove_all(dir_);
    }

    void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    // The index isn't checked here, and the result is null when the item isn't a Gun.
    Gun* Model(size_t i) const { return dynamic_cast<Gun*>(items->items[i].get()); }
    Gun* SecondModel(size_t i) const { return dynamic_cast<Gun*>(guns->items[i].get()); }
    // Looks for the exact text with its quotes and no spaces. The closing quote keeps a name from
    // matching a longer one: counting Shot skips a line whose event is ShotEnd.
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& line : events)
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos) ++n;
        return n;
    }
    // Fills the first magazine from slot 0. Fewer values leave the later slots as they were; more
    // values than slots would index past the end.
    void SetSlots(const std::vector<float>& values) {
        for (size_t i = 0; i < values.size(); ++i) magazines->Magazine1()->Ammos()[i]->SetValue(values[i]);
    }

    // Declared before the other data members, so it exists when the constructor body creates scene
    // objects and is destroyed after the clip and the bullet template.
    engine::Engine engine;
    std::vector<std::string> events;
    ItemManager* items = nullptr;
    GunManager* guns = nullptr;
    MagazineManager* magazines = nullptr;
    BulletPool* pool = nullptr;
    // The rig owns the template and the pool gets a raw pointer to it, so it must outlive the
    // pool's use.
    std::unique_ptr<engine::Template> bulletTemplate;
    SoundManager* sounds = nullptr;
    std::unique_ptr<engine::AudioClip> pieceClip;

private:
    static SceneObject* Inactive(const std::string& name, engine::Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->SetActive(false);
        return o;
    }

    // The gun is returned with its object still inactive, and its three pieces are inactive too;
    // nothing here switches them on.
    Gun* MakeGun(SceneObject* hands, const ModelSpec& spec, bool second, size_t index) {
        SceneObject* model = Inactive((second ? "Second " : "Model ") + std::to_string(index), &hands->transform());
        Gun* gun = model->AddComponent<Gun>();
        gun->subGun = second;
        // The list is positional: evolution sits at index 0, damage at 2, fire rate at 3 and range
        // at 4. Inserting or swapping an entry would silently give a gun the wrong stats.
        gun->_baseValues = {spec.evolution, 0, spec.gunDamage, spec.fireRate, spec.range, 0, 0};
        gun->_multiShotAngle = 5;
        gun->_bulletSpeed = 50;
        SceneObject* muzzle = SceneObject::Create("Muzzle", &model->transform());
        muzzle->transform().SetLocalPosition({0, 1, 0.5f});
        gun->_muzzle = &muzzle->transform();
        gun->_magHolder = &model->transform();
        for (const char* name : {"Barrel", "Body", "Grip"}) {
            SceneObject* piece = Inactive(name, &model->transform());
            gun->pieces.emplace_back(piece->AddComponent<engine::SkinnedMeshRenderer>());
        }
        return gun;
    }

    // Builds one holder per slot with one ammo below it, so ammoHolders[i] is the parent of
    // ammos[i], and ammoRepeat equals the length of both lists.
    Magazine* MakeMagazine(SceneObject* parent, const std::string& name, int ammoRepeat) {
        SceneObject* o = SceneObject::Create(name, &parent->transform());
        Magazine* m = o->AddComponent<Magazine>();
        m->ammoRepeat = ammoRepeat;
        for (int i = 0; i < ammoRepeat; ++i) {
            SceneObject* holder = SceneObject::Create("Holder", &o->transform());
            m->ammoHolders.emplace_back(&holder->transform());
            m->ammos.emplace_back(SceneObject::Create("Ammo", &holder->transform())->AddComponent<Ammo>());
        }
        return m;
    }

    // The parent stays inactive until both magazine pointers are set, because the manager's first
    // hooks could otherwise run with them null.
    void MakeMagazines(int ammoRepeat) {
        SceneObject* o = Inactive("Magazines");
        magazines = o->AddComponent<MagazineManager>();
        magazines->_magazine1 = MakeMagazine(o, "Magazine 1", ammoRepeat);
        magazines->_magazine2 = MakeMagazine(o, "Magazine 2", ammoRepeat);
        o->SetActive(true);
    }

    // A bullet with two looks: below 10 and from 10 on.
    void MakeBulletPool() {
        SceneObject* root = SceneObject::CreateDetached("Bullet");
        root->AddComponent<Bullet>();
        root->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* collider = root->AddComponent<engine::SphereCollider>();
        collider->isTrigger = true;
        collider->radius = 0.2f;
        // The ranges meet at 10, so a value of 4 belongs to the first look and 40 to the second; a
        // value above 100 has no look of its own.
        for (glm::vec2 range : {glm::vec2(0, 10), glm::vec2(10, 100)}) {
            SceneObject* look = SceneObject::CreateDetached("Look");
            look->transform().SetParent(&root->transform(), false);
            look->AddComponent<BulletShell>()->_range = range;
        }
        bulletTemplate = std::make_unique<engine::Template>();
        bulletTemplate->SetRoot(root);
        SceneObject* o = Inactive("Bullet Pool");
        pool = o->AddComponent<BulletPool>();
        pool->bulletTemplate = bulletTemplate.get();
        pool->poolCount = 0;
        o->SetActive(true);
    }

    // Only the piece sound, so a test can tell whether a piece made a sound.
    void MakeSounds() {
        // Has to come after the constructor's BA::ResetAll, so that the reset can't undo it.
        BA::SetSounds(true);
        pieceClip = std::make_unique<engine::AudioClip>();
        // The clip is a half-second tone synthesised in memory, so the tests need no audio file.
        // The sound list holds a raw pointer to it, and the rig keeps it alive.
        engine::AudioLayer layer;
        layer.frequency = 660;
        layer.duration = 0.5f;
        pieceClip->layers = {layer};
        pieceClip->Synthesize();
        SceneObject* o = Inactive("Sounds");
        sounds = o->AddComponent<SoundManager>();
        sounds->soundList = {{"GunPiece", SoundManager::SoundEffect::GunPiece, 1, {pieceClip.get()}, {}}};
        o->SetActive(true);
    }

    SceneObject* store_ = nullptr;
    std::filesystem::path dir_;
};

}  // namespace weapons_test
