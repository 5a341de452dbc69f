#pragma once
// The real game on one level template with the autopilot's finger on it and every game event captured.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Autopilot.h"
#include "app/FrontEnds.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/LevelManager.h"
#include "framework/SaveStore.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/sdk/AbTest.h"

class AutopilotGame {
public:
    // Starts the program on `levelTemplate` with `record` as the player's saved record (none: a first start);
    // `headless` sets the engine up as the headless front end does (nothing drawn).
    explicit AutopilotGame(const std::string& levelTemplate, const BaseAssets::SaveData* record = nullptr,
                           bool headless = false)
        : dir_(std::filesystem::temp_directory_path() / ("muzzle-autopilot-" + std::to_string(::getpid()))),
          pilot_(engine_.System<engine::InputSystem>().AddSource<engine::ScriptedInput>()) {
        std::filesystem::remove_all(dir_);
        if (headless) PrepareHeadless(engine_);
        BaseAssets::Defines::SetDataDirectory(dir_);
        if (record) BaseAssets::SaveStore(dir_).Save(*record);
        BaseAssets::BA::ResetAll();
        engine::AbTest::Reset();
        engine::AbTest::SetOverride("Limit=no");
        engine::EventStream::CaptureTo(&lines_);
        BaseAssets::LevelManager::templateOverride = levelTemplate;
        engine::MountContent(MUZZLE_CONTENT_DIR);
        engine::SceneManager::LoadSceneNow(0);
    }
    ~AutopilotGame() {
        engine::EventStream::CaptureTo(nullptr);
        BaseAssets::LevelManager::templateOverride.clear();
        BaseAssets::BA::ResetAll();
        engine::Resources::Clear();
        engine::AbTest::Reset();
        BaseAssets::Defines::SetDataDirectory({});
        std::filesystem::remove_all(dir_);
    }

    // Lets the autopilot play, frame by frame, until `done` (true) or `maxFrames` have passed (false).
    bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            pilot_.Update();
            engine_.Step(1.0 / 60);
        }
        return done();
    }

    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (const std::string& line : lines_) {
            nlohmann::json e = nlohmann::json::parse(line);
            if (e["event"] == name) out.push_back(std::move(e));
        }
        return out;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::filesystem::path dir_;
    engine::Engine engine_;
    Autopilot pilot_;
    std::vector<std::string> lines_;
};
