#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    bool autoplay = false;  // the autopilot plays (headless: `levels` levels, one summary line each)
    bool json = false;      // summary lines as JSON objects
    int frames = -1;        // -1: run until quit (window) or until the levels are played (headless)
    int levels = 1;
    uint32_t seed = 1;
    bool seedGiven = false;  // --seed on the command line: fresh A/B answers follow from it too
    double frameSeconds = 1.0 / 60.0;
    std::string contentDir;
    std::string dataDir;
    std::vector<std::string> samples;  // A/B answer overrides, each "NAME" or "NAME=yes|no"
    std::string screenshot;  // PNG path: render `frames` frames, then write the picture
    std::string scene;       // start in this scene file instead of build index 0 (demos)
    int width = 720, height = 1280;
    // Scripted input for demos and screenshots (engine::AddScriptStep): "F@40" taps key F on frame 40,
    // "360,160@90" taps that screen point (pixels from the top left) on frame 90, "100,600>600,600@50-70"
    // drags from frame 50 to 70.
    std::vector<std::string> script;
    std::string events;                     // JSON-lines file of the run's game events
    std::string levelTemplate;              // spawn this level template instead of the record's level
    bool reportReady = false;               // print when the menu's play control can first be pressed, then quit
    std::string rewardedOutcome = "watch";  // how rewarded videos end (RewardedOutcomes)
    std::vector<std::string> settings;      // tuning values "ASSET.FIELD=VALUE" (Tuning.h)
};

// "watch" (as the viewer chooses), "no-fill", "close-early", "display-fail".
const std::vector<std::string>& RewardedOutcomes();
// Sets the ad mediation of the current engine up so that every rewarded video ends that way.
void ApplyRewardedOutcome(const std::string& outcome);

// The menu is up, its play control is on screen and no fade is catching touches.
bool PlayControlReady();
// Prints the "ready" line: milliseconds since the process started, the frame, resident memory.
void ReportReady();

// Feeds `options.script` to the current engine's input; false (with a message) when a step is malformed.
bool AddScriptedInput(const AppOptions& options);

namespace engine {
class Engine;
}
// Sets up an engine that shows nothing: the interface lays out and takes pointers, nothing is drawn.
void PrepareHeadless(engine::Engine& engine);

// Loads the content and the first scene; false when the content cannot be read.
bool BootContent(const AppOptions& options);
int RunHeadless(const AppOptions& options);
// Headless, with the autopilot: plays `options.levels` levels and prints a line for each and the totals.
int RunAutoplay(const AppOptions& options);
// The windowed front end (and off-screen screenshots); lives with the renderer.
int RunWindowed(const AppOptions& options);
int RunScreenshot(const AppOptions& options);
