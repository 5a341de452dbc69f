#pragma once
#include <cstdint>
#include <string>

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    int frames = -1;            // -1: run until quit (window) or until the levels are played (headless)
    int levels = 1;
    uint32_t seed = 1;
    double frameSeconds = 1.0 / 60.0;
    std::string contentDir;
    std::string dataDir;
    std::string sample;         // A/B answer override "NAME" or "NAME=yes|no"
    std::string screenshot;     // PNG path: render `frames` frames, then write the picture
    std::string scene;          // start in this scene file instead of build index 0 (demos)
    int width = 720, height = 1280;
};

// Loads the content and the first scene; false when the content cannot be read.
bool BootContent(const AppOptions& options);
int RunHeadless(const AppOptions& options);
// The windowed front end (and off-screen screenshots); lives with the renderer.
int RunWindowed(const AppOptions& options);
int RunScreenshot(const AppOptions& options);
