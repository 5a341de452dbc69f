#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Autopilot.h"

namespace engine {
class Engine;
}

// How one level went, as the game showed and saved it.
struct LevelResult {
    int level = 0;             // as shown to the player, from 1
    std::string templateName;  // the level template that was spawned
    std::string result;        // "finish": reached the finish line; "block": stopped by an end-game block
    bool winPanel = false;     // the end panel shown was the win panel (a stopped run counts as won too)
    float distance = 0;        // into the end-game field
    float best = 0;            // best score in the record
    float earned = 0;          // money earned in the run
    float money = 0;           // money held when the level is left (what the end panel paid included)
    std::vector<std::pair<std::string, int>> upgrades;  // store levels by upgrade name
    std::vector<std::pair<std::string, float>> costs;   // what the next level of each upgrade costs
    std::string model;                                  // the weapon model at the end of the run
    double simSeconds = 0;                              // game time, from the menu to the reload that leaves the level
    double wallMs = 0;
};

// Plays levels one after another with the autopilot through the real panels: the menu (store and play),
// the run, the end panel and its continue control, and the reload into the next level. The game saves
// at its own save points.
class LevelLoop {
public:
    LevelLoop(engine::Engine& engine, double frameSeconds);

    // Plays until the level that is loaded (or loading) has been left for the next; nothing when it did not
    // get there within `maxFrames`.
    std::optional<LevelResult> PlayLevel(int64_t maxFrames = 60 * 60 * 10);
    Autopilot& autopilot() { return autopilot_; }

private:
    void Step();
    void ReadOutcome(LevelResult& result) const;
    void KeepMoney(LevelResult& result) const;

    engine::Engine& engine_;
    double frameSeconds_;
    Autopilot autopilot_;
};

// One line per level and one of totals, as text or as one JSON object.
std::string DescribeLevel(const LevelResult& result, bool json);
std::string DescribeTotals(const std::vector<LevelResult>& results, bool json);
