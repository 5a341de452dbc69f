#pragma once
// A run of the real game on the "Sandbox" level: the menu, a tap on the play control, then the runner steered
// by a held finger, with every game event captured.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/LevelManager.h"
#include "framework/PanelManager.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/sdk/AbTest.h"
#include "platform/ui/RectTransform.h"
#include "runner/PlayerManager.h"

namespace sandbox {

using json = nlohmann::json;
using BaseAssets::BA;

class SandboxRun {
public:
    // In developer mode the developer panel and its controls are there.
    explicit SandboxRun(bool developerMode = false)
        : dir_(std::filesystem::temp_directory_path() / ("muzzle-sandbox-" + std::to_string(::getpid()))),
          input_(engine_.System<engine::InputSystem>().AddSource<engine::ScriptedInput>()) {
        std::filesystem::remove_all(dir_);
        BaseAssets::Defines::SetDataDirectory(dir_);
        if (developerMode) {
            std::filesystem::create_directories(dir_);
            std::ofstream(dir_ / "developer").put('\n');
        }
        BA::ResetAll();
        engine::AbTest::Reset();
        engine::AbTest::SetOverride("Limit=no");
        engine::EventStream::CaptureTo(&lines_);
        BaseAssets::LevelManager::templateOverride = "Sandbox";
        engine::MountContent(MUZZLE_CONTENT_DIR);
        engine::SceneManager::LoadSceneNow(0);
    }
    ~SandboxRun() {
        engine::EventStream::CaptureTo(nullptr);
        BaseAssets::LevelManager::templateOverride.clear();
        BA::ResetAll();
        engine::Resources::Clear();
        engine::AbTest::Reset();
        BaseAssets::Defines::SetDataDirectory({});
        std::filesystem::remove_all(dir_);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60);
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) Run(1);
        return done();
    }
    bool InMenu() {
        if (!RunUntil([] { return BA::gameStatus == BA::GameStatus::Start && BaseAssets::PanelManager::manager; }))
            return false;
        Run(30);  // the fade in from black catches touches until it is done
        return true;
    }
    // A press and release on the middle of an interface element, by its path under the panels.
    bool Tap(const std::string& path) {
        engine::Transform* t = BaseAssets::PanelManager::manager->transform().Find(path);
        if (!t || !t->gameObject().activeInHierarchy()) return false;
        glm::vec3 corners[4];
        t->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        const glm::vec2 middle = glm::vec2(corners[0] + corners[2]) * 0.5f;
        const int64_t now = engine::Time::frameCount();
        input_.Press(now + 1, middle).Release(now + 2, middle);
        Run(4);
        return true;
    }
    // From the menu to a running runner.
    bool Play() {
        return InMenu() && Tap("Menu/Play Button") && BA::gameStatus == BA::GameStatus::Playing;
    }

    engine::Transform& Runner() const { return PlayerManager::Instance->transform(); }
    float RunnerX() const { return Runner().position().x; }
    float RunnerZ() const { return Runner().position().z; }

    // Runs on with a finger held on the screen, dragging so that the runner keeps to `x`, until the runner
    // has passed `z` (or the run has ended).
    bool RunTo(float z, float x, int maxFrames = 1200) {
        const int64_t now = engine::Time::frameCount();
        glm::vec2 finger(360, 640);
        input_.Press(now + 1, finger);
        int frames = 0;
        for (; frames < maxFrames && RunnerZ() < z && BA::gameStatus == BA::GameStatus::Playing; ++frames) {
            Run(1);
            finger.x += std::clamp((x - RunnerX()) * 40.0f, -40.0f, 40.0f);
            input_.Move(engine::Time::frameCount() + 1, finger);
        }
        input_.Release(engine::Time::frameCount() + 1);
        Run(1);
        return RunnerZ() >= z;
    }

    // The captured events of one kind, oldest first.
    std::vector<json> Events(const std::string& name) const {
        std::vector<json> out;
        for (const std::string& line : lines_) {
            json e = json::parse(line);
            if (e["event"] == name) out.push_back(std::move(e));
        }
        return out;
    }
    template <class T> T* Find(const std::string& object) const {
        engine::SceneObject* o = engine_.FindObject(object);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::Engine& engine() { return engine_; }

private:
    std::filesystem::path dir_;
    engine::Engine engine_;
    engine::ScriptedInput& input_;
    std::vector<std::string> lines_;
};

}  // namespace sandbox
