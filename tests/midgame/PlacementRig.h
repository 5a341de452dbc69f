/*
 * Assembles a complete placement scene on top of MagazineRig, and gives tests short ways to read
 * it. BuildPlacement has to run first, since the pointers are null until then; it makes the input,
 * magazines, camera, runner, overlay, collector and phase in that order and then steps one frame.
 * Objects whose components refer to each other are put together while inactive and switched on
 * when their fields are filled. Afterwards a test calls Collect and reads the state through Row,
 * Live and Events, with ScreenOf turning world points into pointer positions.
 */
#pragma once
// The magazines and guns of the ammo rig plus what a placement phase needs: a runner, the phase, a collector
// whose row holds given values, a camera looking straight down on a drag surface, and the tutorial overlay.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ammo/BulletCollector.h"
#include "ammo/MagazineRig.h"
#include "camera/MainCamera.h"
#include "midgame/AmmoDrager.h"
#include "midgame/MidGame.h"
#include "midgame/MidGameApply.h"
#include "midgame/RightHand.h"
#include "midgame/TutorialHand.h"
#include "midgame/TutorialManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"

class PlacementRig : public MagazineRig {
protected:
    // Shared by the drag surface and the ammo's layer mask. The surface takes the index, the mask
    // the bit 1 << 16; if the two disagreed, a drag would not find the surface.
    static constexpr int kDragLayer = 16;
    engine::ScriptedInput* input = nullptr;
    BaseAssets::GameManager* game = nullptr;
    SlideMovement* runner = nullptr;
    MidGame* phase = nullptr;
    BulletCollector* collector = nullptr;
    RightHand* hand = nullptr;
    engine::SceneObject* applyButton = nullptr;
    engine::SceneObject* overlay = nullptr;
    TutorialHand* tutorialHand = nullptr;
    engine::Camera* camera = nullptr;

    // `live` magazine values (mirrors up to 4 entries) at the origin, a row of `collected` at x = 2, of which
    // `reached` bullets have arrived.
    void BuildPlacement(const std::vector<float>& live, const std::vector<float>& collected, int reached,
                        bool autoLocate, bool continueMoving = true) {
        input = &engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>();
        engine.System<engine::EventSystem>();
        // Comes before the game manager is fetched, because nothing in this header creates one.
        // The second argument is the limit on mirrors.
        Build(live, 4);
        game = BaseAssets::GameManager::Instance.get();
        game->AutoLocate = autoLocate;
        game->ContinueMoving = continueMoving;
        // Set by hand, as no menu or start of a run takes place here.
        BaseAssets::BA::gameStatus = BaseAssets::BA::GameStatus::Playing;

        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({1, 12, -0.5f});
        // A quarter turn about x swings the +z axis down to -y, so screen positions map onto the
        // floor without perspective skew between near and far rows.
        cam->transform().SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
        camera = cam->AddComponent<engine::Camera>();
        cam->AddComponent<MainCamera>();
        auto* surface = engine::SceneObject::Create("Drag Surface");
        surface->SetLayer(kDragLayer);
        // A thin slab of 40 by 40 around the origin, reaching 20 units each way, so that even the
        // far drag target at z = 20 is at its edge.
        surface->AddComponent<engine::BoxCollider>()->size = {40, 0.02f, 40};

        auto* body = engine::SceneObject::Create("Runner");
        body->transform().SetPosition({0, 0, -8});
        runner = body->AddComponent<SlideMovement>();
        runner->forwardSpeed = 10;
        body->AddComponent<PlayerManager>();

        MakeOverlay();
        MakeCollector(collected, reached);
        // Kept inactive until rightHand is set below, so the phase does not wake without its hand.
        auto* phaseObject = Hidden("Mid Game");
        phase = phaseObject->AddComponent<MidGame>();
        auto* handObject = engine::SceneObject::Create("Phase Hand");
        handObject->transform().SetPosition({3, 1, -3});
        // Starts hidden, which lets a test tell that the phase itself brought the hand out.
        handObject->SetActive(false);
        hand = handObject->AddComponent<RightHand>();
        hand->midGameHand = true;
        phase->rightHand = hand;
        phaseObject->SetActive(true);
        // Gives the new components their first frame before a test calls Collect.
        Frames(1);
    }

    // The index is not checked, so it must be below the number of collected values given to
    // BuildPlacement.
    Ammo* Row(int i) const { return collector->ammos[static_cast<size_t>(i)].get(); }
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    // Reads the first magazine's live slots in order and leaves the mirrors out.
    std::vector<float> Live() const {
        std::vector<float> out;
        for (int i = 0; i < mag1->ammoRepeat; ++i) out.push_back(Slot(mag1, i)->Value());
        return out;
    }
    // Parses the captured lines again on each call and returns copies, oldest first. A line
    // without an event key does not match, since the lookup on a mutable object yields null.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : events)
            if (auto j = nlohmann::json::parse(line); j["event"] == name) out.push_back(j);
        return out;
    }
    // Rounds to the nearest frame: 0.9 s becomes 54. Plain truncation could lose a frame when the
    // product lands just under a whole number.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

private:
    // An object made inactive lets components be added and wired up before any of them runs.
    static engine::SceneObject* Hidden(const std::string& name, engine::Transform* parent = nullptr) {
        auto* o = engine::SceneObject::Create(name, parent);
        o->SetActive(false);
        return o;
    }

    void MakeOverlay() {
        auto* ui = Hidden("Placement Canvas");
        auto* apply = ui->AddComponent<MidGameApply>();
        applyButton = engine::SceneObject::Create("Controls", &ui->transform());
        applyButton->SetActive(false);
        apply->button = applyButton;
        auto* tutorial = ui->AddComponent<TutorialManager>();
        overlay = engine::SceneObject::Create("Tutorial", &ui->transform());
        tutorialHand = engine::SceneObject::Create("Hand", &overlay->transform())->AddComponent<TutorialHand>();
        // Only the overlay is hidden, not the canvas, so the manager on the canvas stays active
        // and can show it.
        overlay->SetActive(false);
        tutorial->canvas = overlay;
        tutorial->hand = tutorialHand;
        ui->SetActive(true);
    }

    // Holders one unit apart along +z from (2, 0, 0); every slot draggable and shown.
    void MakeCollector(const std::vector<float>& values, int reached) {
        // The row must be complete before the station is activated, hence the hidden start and the
        // activation at the end.
        auto* station = Hidden("Collector");
        collector = station->AddComponent<BulletCollector>();
        for (size_t i = 0; i < values.size(); ++i) {
            auto* holder = engine::SceneObject::Create("Holder " + std::to_string(i), &station->transform());
            holder->transform().SetPosition({2, 0, static_cast<float>(i)});
            collector->holders.emplace_back(&holder->transform());
            auto* slot = engine::SceneObject::Create("Slot", &holder->transform());
            // The same offset as backPosition below. An ammo that jumps back therefore lands
            // exactly where it began, which the drag tests check to a thousandth.
            slot->transform().SetLocalPosition({0, 0.24f, 0.3f});
            auto* ammo = slot->AddComponent<Ammo>();
            ammo->_value = values[i];
            slot->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.3f);
            slot->AddComponent<engine::Rigidbody>()->isKinematic = true;
            auto* drager = slot->AddComponent<AmmoDrager>();
            drager->layerMask = 1u << kDragLayer;
            drager->backPosition = {0, 0.24f, 0.3f};
            drager->zLimit = {-5, 5};
            collector->ammos.emplace_back(ammo);
        }
        // May be larger than the row; some tests pass 9 or 5 for three holders to see that the row
        // limits it.
        collector->collectedCount = reached;
        station->SetActive(true);
        // Run once the station is active, so that SetValue does its own work on live ammo; writing
        // the field alone skips it.
        for (const auto& ammo : collector->ammos) ammo->SetValue(ammo->_value);
    }
};
