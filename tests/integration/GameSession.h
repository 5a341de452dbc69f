#pragma once
// The real game from its first scene in a fresh data folder, with every game event captured: the menu, taps on
// the interface, the runner steered by a held finger. Every whole-game test plays through it.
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
#include "platform/render/Screen.h"
#include "platform/sdk/AbTest.h"
#include "platform/ui/RectTransform.h"
#include "runner/PlayerManager.h"

namespace integration {

using json = nlohmann::json;
using BaseAssets::BA;

struct SessionOptions {
    std::string levelTemplate;   // spawned instead of the record's level when set
    bool developerMode = false;  // the developer panel and its controls are there
    int screenWidth = 720, screenHeight = 1280;
    std::vector<std::string> samples = {"Limit=no"};
    std::function<void()> beforeLoad;  // after the content is mounted, before the first scene
};

class GameSession {
public:
    explicit GameSession(SessionOptions options = {})
        : dir_(std::filesystem::temp_directory_path() / ("muzzle-session-" + std::to_string(::getpid()))),
          input_(engine_.System<engine::InputSystem>().AddSource<engine::ScriptedInput>()) {
        std::filesystem::remove_all(dir_);
        BaseAssets::Defines::SetDataDirectory(dir_);
        if (options.developerMode) {
            std::filesystem::create_directories(dir_);
            std::ofstream(dir_ / "developer").put('\n');
        }
        BA::ResetAll();
        engine::AbTest::Reset();
        for (const std::string& sample : options.samples) engine::AbTest::SetOverride(sample);
        engine::Screen::SetSize(options.screenWidth, options.screenHeight);
        engine::EventStream::CaptureTo(&lines_);
        BaseAssets::LevelManager::templateOverride = options.levelTemplate;
        engine::MountContent(MUZZLE_CONTENT_DIR);
        if (options.beforeLoad) options.beforeLoad();
        engine::SceneManager::LoadSceneNow(0);
    }
    ~GameSession() {
        engine::EventStream::CaptureTo(nullptr);
        BaseAssets::LevelManager::templateOverride.clear();
        BA::ResetAll();
        engine::Resources::Clear();
        engine::AbTest::Reset();
        engine::Screen::SetSize(720, 1280);
        BaseAssets::Defines::SetDataDirectory({});
        std::filesystem::remove_all(dir_);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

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
    bool Play() { return InMenu() && Tap("Menu/Play Button") && BA::gameStatus == BA::GameStatus::Playing; }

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

    int64_t Now() const { return engine::Time::frameCount(); }
    // How many captured event lines hold `piece`, e.g. R"("event":"model","index":1)".
    int Count(const std::string& piece) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(piece) != std::string::npos;
        }));
    }
    bool Emitted(const std::string& piece) const { return Count(piece) > 0; }
    const std::vector<std::string>& Lines() const { return lines_; }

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
    engine::ScriptedInput& finger() { return input_; }

private:
    std::filesystem::path dir_;
    engine::Engine engine_;
    engine::ScriptedInput& input_;
    std::vector<std::string> lines_;
};

// The "Sandbox" level, which holds every gate and obstacle.
class SandboxRun : public GameSession {
public:
    explicit SandboxRun(bool developerMode = false)
        : GameSession({.levelTemplate = "Sandbox", .developerMode = developerMode}) {}
};

}  // namespace integration
