#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <SDL.h>

#include "app/Autopilot.h"
#include "app/FrontEnds.h"
#include "app/InputRecording.h"
#include "framework/BA.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SdlInput.h"
#include "platform/input/WindowActivity.h"
#include "platform/render/GLDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/sdk/HapticService.h"

namespace {
// The game is portrait: between 9:16 and 9:21 whatever the window, with bars beside or above it.
constexpr float kNarrowest = 9.0f / 21.0f, kWidest = 9.0f / 16.0f;

engine::WindowOptions WindowFor(const AppOptions& options, bool visible) {
    engine::WindowOptions w;
    w.minAspect = kNarrowest;
    w.maxAspect = kWidest;
    w.width = options.width;
    w.height = options.height;
    w.visible = visible;
    w.resizable = visible;
    w.fitToDisplay = visible;
    w.vsync = visible;
    return w;
}

// A game sent off screen may be ended without being asked (a phone does so), and a closed window ends it:
// the record is written at both moments. Only once the game has read it, so a failed start never writes
// a fresh record over the player's.
void SaveRecord() {
    if (BaseAssets::BA::instance) BaseAssets::BA::Save();
}

// With --autoplay a person can watch the autopilot play; its finger comes in beside the real pointer.
std::unique_ptr<Autopilot> MaybeAutopilot(const AppOptions& options, engine::Engine& engine) {
    if (!options.autoplay) return nullptr;
    return std::make_unique<Autopilot>(engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>());
}

// Off screen the game neither steps nor sounds; it waits for events (a restore, a close) without spinning.
void WaitOffScreen(engine::SdlInputSource& sdl) {
    SDL_Event event;
    std::vector<engine::InputEvent> dropped;
    if (SDL_WaitEventTimeout(&event, 250)) sdl.Translate(event, dropped);
}

// A replay's input is the recorded one: the window's own is read for a close or a hide and dropped.
engine::SdlInputSource& WindowInput(engine::Engine& engine, engine::Window& window,
                                    std::optional<engine::SdlInputSource>& unheard) {
    if (!Replaying()) return engine.System<engine::InputSystem>().AddSource<engine::SdlInputSource>(window.sdlWindow());
    return unheard.emplace(window.sdlWindow());
}

void DropWindowInput(engine::SdlInputSource& sdl) {
    std::vector<engine::InputEvent> dropped;
    sdl.Poll({}, dropped);
}
}  // namespace

int RunWindowed(const AppOptions& options) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "no display: running the headless front end\n");
        return options.autoplay ? RunAutoplay(options) : RunHeadless(options);
    }
    engine::Window window;
    if (!window.Open(WindowFor(options, true))) {
        std::fprintf(stderr, "no window could be opened: running the headless front end\n");
        return options.autoplay ? RunAutoplay(options) : RunHeadless(options);
    }
    int frames = 0;
    {
        engine::Engine engine;
        engine.System<engine::RenderSystem>().SetDevice(std::make_unique<engine::GLDevice>());
        std::optional<engine::SdlInputSource> unheard;
        engine::SdlInputSource& sdl = WindowInput(engine, window, unheard);
        engine::AudioMixer::Get().OpenDevice();
        if (!BootContent(options)) return 1;
        std::unique_ptr<Autopilot> pilot = MaybeAutopilot(options, engine);
        engine::WindowActivity activity;
        sdl.onOtherEvent = [&activity](const SDL_Event& event) {
            if (!activity.Follow(event)) return;
            engine::AudioMixer::Get().SetPaused(!activity.onScreen());
            if (!activity.onScreen()) SaveRecord();
        };
        using Clock = std::chrono::steady_clock;
        engine::FramePacer pacer(engine::Time::targetFrameRate());
        auto last = Clock::now();
        while (!sdl.quitRequested() && (options.frames < 0 || frames < options.frames)) {
            if (!activity.onScreen()) {
                WaitOffScreen(sdl);
                last = Clock::now();  // the time off screen is not game time
                pacer.Restart();
                continue;
            }
            const auto now = Clock::now();
            // A stall (a dragged window, a breakpoint) must not become one huge step.
            const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
            last = now;
            window.UpdateScreenSize();
            sdl.SetGameOrigin({engine::Screen::originX(), engine::Screen::originY()});
            if (unheard) DropWindowInput(sdl);
            if (pilot) pilot->Update();
            engine.Step(SessionFrameSeconds(dt));
            window.Swap();
            // Rumble devices are looked for once the first frame is up: nothing vibrates before.
            if (frames == 0) engine::HapticService::Get().AttachDevices();
            pacer.SetRate(engine::Time::targetFrameRate());  // the 60 the game asks for
            pacer.Wait();
            ++frames;
            if (options.reportReady && PlayControlReady()) {
                ReportReady();
                break;
            }
        }
        SaveRecord();
    }
    window.Close();
    return 0;
}

int RunScreenshot(const AppOptions& options) {
    engine::Window window;
    if (!window.Open(WindowFor(options, false))) return 1;
    bool saved = false;
    const int frames = std::max(options.frames, 1);
    {
        engine::Engine engine;
        engine::RenderSystem& render = engine.System<engine::RenderSystem>();
        render.SetDevice(std::make_unique<engine::GLDevice>());
        if (!BootContent(options)) return 1;
        std::unique_ptr<Autopilot> pilot = MaybeAutopilot(options, engine);
        for (int i = 0; i < frames; ++i) {
            if (pilot) pilot->Update();
            engine.Step(SessionFrameSeconds(options.frameSeconds));
            render.device().Finish();
        }
        saved = engine::SaveScreenshot(options.screenshot);
        if (saved)
            std::printf("screenshot: %s (%d x %d, %d frames, %d draw calls, driver %s)\n", options.screenshot.c_str(),
                        engine::Screen::width(), engine::Screen::height(), frames, render.stats().drawCalls,
                        window.videoDriver().c_str());
    }
    window.Close();
    return saved ? 0 : 1;
}
