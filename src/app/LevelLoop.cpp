/*
 * Lets the autopilot play whole levels and turns each into a result and a line of text or JSON.
 * PlayLevel steps the engine and follows the game status from playing, through the end panel, to
 * loading; along the way it fills one LevelResult from the game's global managers. Autopilot and
 * engine advance together in Step. The Describe functions work on finished results alone and do
 * not touch the game.
 */
#include "app/LevelLoop.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/InputRecording.h"
#include "economy/ValueManager.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "framework/LevelManager.h"
#include "framework/PanelManager.h"
#include "framework/UpgradeData.h"
#include "framework/UpgradeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "runner/PlayerManager.h"
#include "weapons/ItemManager.h"

using BaseAssets::BA;

namespace {
// Either panel ends a level; without a panel manager none counts as shown.
bool EndPanelShown() {
    BaseAssets::PanelManager* panels = BaseAssets::PanelManager::manager.get();
    return panels && (panels->IsShown(BaseAssets::PanelType::win) || panels->IsShown(BaseAssets::PanelType::lose));
}

std::string SpawnedTemplate() {
    engine::SceneObject* level = BaseAssets::LevelManager::currentLevel.get();
    if (!level) return "";
    std::string name = level->name();
    // Everything from the clone mark on is cut, then the spaces before it: "Level 3 (Clone)"
    // becomes "Level 3". Without a spawned level the name is empty.
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The runner stopped at (or past) the finish line rather than at a block.
bool ReachedFinish() {
    PlayerManager* player = PlayerManager::Instance.get();
    if (!player) return false;
    bool reached = false;
    engine::Engine::Get().ForEachObject(false, [&](engine::SceneObject& o) {
        // One unit of slack: with the finish at z 100 the runner counts as there from 99. With
        // several finish objects, reaching one is enough; with none the answer is no.
        if (o.CompareTag("Finish") && player->transform().position().z >= o.transform().position().z - 1.0f)
            reached = true;
    });
    return reached;
}

// Joins the pairs with commas, such as "power:2,range:1"; no upgrades give an empty text.
std::string UpgradesText(const LevelResult& r) {
    std::string out;
    for (const auto& [name, level] : r.upgrades) out += (out.empty() ? "" : ",") + name + ":" + std::to_string(level);
    return out;
}

// Figures for the JSON lines, to a thousandth (a float's last bits are noise to the reader).
double Rounded(double v) { return std::round(v * 1000) / 1000; }

// The buffer limits the text to 63 characters; anything longer is cut.
std::string Fixed(double v, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
    return buffer;
}
}  // namespace

// The autopilot works through a scripted input source of its own, so its play reaches the game by
// way of the input system.
LevelLoop::LevelLoop(engine::Engine& engine, double frameSeconds)
    : engine_(engine),
      frameSeconds_(frameSeconds),
      autopilot_(engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>()) {}

// The autopilot goes first, so that what it decides is in its input source when the engine takes
// the step.
void LevelLoop::Step() {
    autopilot_.Update();
    engine_.Step(SessionFrameSeconds(frameSeconds_));
}

// Call it once for each result: upgrades and costs are appended, so a second call would list them
// twice. Managers that do not exist leave their fields at the defaults.
void LevelLoop::ReadOutcome(LevelResult& r) const {
    using BaseAssets::GameManager;
    // Both hooks must be set, since calling an empty one would fail; the distance is counted from
    // the start of the field, not from the world's origin.
    if (GameManager::runnerForward && GameManager::fieldStartForward)
        r.distance = GameManager::runnerForward() - GameManager::fieldStartForward();
    r.result = ReachedFinish() ? "finish" : "block";
    r.winPanel =
        BaseAssets::PanelManager::manager && BaseAssets::PanelManager::manager->IsShown(BaseAssets::PanelType::win);
    r.best = BA::SaveData.highScore;
    if (Value::Data* money = ValueManager::Instance ? ValueManager::Instance->GetData(Value::Type::Money) : nullptr) {
        r.earned = money->earned;
        r.money = money->current;
    }
    if (BaseAssets::UpgradeManager* store = BaseAssets::UpgradeManager::Instance.get())
        for (const BaseAssets::UpgradeData* upgrade : store->upgradeDatas) {
            // Level and cost are read together, so the cost belongs to the level listed beside it.
            r.upgrades.emplace_back(upgrade->saveName, upgrade->level);
            r.costs.emplace_back(upgrade->saveName, upgrade->cost());
        }
    if (ItemManager* items = ItemManager::Instance.get())
        if (Item* item = items->CurrentItem()) r.model = item->gameObject().name();
}

// Refreshes just the balance; the earned amount stays as it was when the end panel appeared.
void LevelLoop::KeepMoney(LevelResult& r) const {
    if (Value::Data* money = ValueManager::Instance ? ValueManager::Instance->GetData(Value::Type::Money) : nullptr)
        r.money = money->current;
}

// Returns once the game starts loading after an end panel. A loading status left over from the
// level before is ignored, because nothing counts until play has been seen.
std::optional<LevelResult> LevelLoop::PlayLevel(int64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    LevelResult result;
    bool playing = false, ended = false;
    for (int64_t frame = 1; frame <= maxFrames; ++frame) {
        Step();
        if (!playing && BA::gameStatus == BA::GameStatus::Playing) {
            playing = true;
            // The counter starts at zero, so the first level is reported as 1. Number and template
            // are taken on the first frame of play.
            result.level = BA::Level() + 1;
            result.templateName = SpawnedTemplate();
        }
        // The flag makes this happen on the first frame with the panel only, which keeps the
        // outcome from being read again.
        if (playing && !ended && EndPanelShown()) {
            ended = true;
            ReadOutcome(result);
        }
        if (ended) KeepMoney(result);  // a rewarded video on the end panel may still pay
        if (ended && BA::gameStatus == BA::GameStatus::Load) {
            // Frames count from the start of this call, so time in the menu before play is
            // included: 1800 frames of 1/60 second make 30 seconds.
            result.simSeconds = static_cast<double>(frame) * frameSeconds_;
            result.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            return result;
        }
    }
    // The frame limit ran out before the level was through; a partly filled result is not handed
    // out.
    return std::nullopt;
}

// The JSON form also carries the win flag and the upgrade costs, which the text line leaves out.
std::string DescribeLevel(const LevelResult& r, bool json) {
    if (json) {
        // An ordered object keeps the upgrades in the order of the result instead of sorting them
        // by name.
        nlohmann::ordered_json upgrades = nlohmann::ordered_json::object();
        for (const auto& [name, level] : r.upgrades) upgrades[name] = level;
        nlohmann::ordered_json costs = nlohmann::ordered_json::object();
        for (const auto& [name, cost] : r.costs) costs[name] = Rounded(cost);
        return nlohmann::ordered_json{{"level", r.level},
                                      {"template", r.templateName},
                                      {"result", r.result},
                                      {"win", r.winPanel},
                                      {"distance", Rounded(r.distance)},
                                      {"best", Rounded(r.best)},
                                      {"earned", Rounded(r.earned)},
                                      {"money", Rounded(r.money)},
                                      {"upgrades", upgrades},
                                      {"costs", costs},
                                      {"model", r.model},
                                      {"sim_s", Rounded(r.simSeconds)},
                                      {"wall_ms", Rounded(r.wallMs)}}
            .dump();
    }
    return "level " + std::to_string(r.level) + "  template " + r.templateName + "  result " + r.result +
           "  distance " + Fixed(r.distance, 2) + "  best " + Fixed(r.best, 2) + "  earned " + Fixed(r.earned, 0) +
           "  money " + Fixed(r.money, 0) + "  upgrades " + UpgradesText(r) + "  model " + r.model + "  sim " +
           Fixed(r.simSeconds, 2) + " s  wall " + Fixed(r.wallMs, 1) + " ms";
}

// Times and earnings are summed, while money and best are running values, so the last level's
// figures stand for the whole run. No results give zeros.
std::string DescribeTotals(const std::vector<LevelResult>& results, bool json) {
    double sim = 0, wall = 0, earned = 0;
    for (const LevelResult& r : results) {
        sim += r.simSeconds;
        wall += r.wallMs;
        earned += r.earned;
    }
    const float money = results.empty() ? 0 : results.back().money;
    const float best = results.empty() ? 0 : results.back().best;
    // Simulated seconds become milliseconds before the division: 30 seconds played in 150 ms give
    // 200. The check avoids dividing by zero.
    const double speedUp = wall > 0 ? sim * 1000 / wall : 0;
    if (json)
        return nlohmann::ordered_json{{"total", true},
                                      {"levels", results.size()},
                                      {"best", Rounded(best)},
                                      {"earned", Rounded(earned)},
                                      {"money", Rounded(money)},
                                      {"sim_s", Rounded(sim)},
                                      {"wall_ms", Rounded(wall)},
                                      {"speed_up", Rounded(speedUp)}}
            .dump();
    return "total  levels " + std::to_string(results.size()) + "  best " + Fixed(best, 2) + "  earned " +
           Fixed(earned, 0) + "  money " + Fixed(money, 0) + "  sim " + Fixed(sim, 2) + " s  wall " + Fixed(wall, 1) +
           " ms  speed-up " + Fixed(speedUp, 0) + "x";
}
