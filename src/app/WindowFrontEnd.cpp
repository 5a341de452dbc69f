#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>
#include <malloc.h>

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

// A replay's input is the recorded one: the window's own is read for a close or a hide and dropped. Either
// way it reads nothing until the window is attached.
engine::SdlInputSource& WindowInput(engine::Engine& engine, std::optional<engine::SdlInputSource>& unheard) {
    if (!Replaying()) return engine.System<engine::InputSystem>().AddSource<engine::SdlInputSource>();
    return unheard.emplace();
}

void DropWindowInput(engine::SdlInputSource& sdl) {
    std::vector<engine::InputEvent> dropped;
    sdl.Poll({}, dropped);
}

using Clock = std::chrono::steady_clock;

// The frames' lengths and pace, and their count.
struct FrameClock {
    engine::FramePacer pacer{static_cast<double>(engine::Time::targetFrameRate())};
    Clock::time_point last = Clock::now();
    int frames = 0;

    // The length of the coming frame: the time since the last one began. A stall (a dragged window, a
    // breakpoint) must not become one huge step.
    double Next() {
        const auto now = Clock::now();
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        return dt;
    }
    // Paces the frame just stepped; true when --report-ready found the play control ready (and said so).
    bool End(const AppOptions& options) {
        pacer.SetRate(engine::Time::targetFrameRate());  // the 60 the game asks for
        pacer.Wait();
        ++frames;
        if (!options.reportReady || !PlayControlReady()) return false;
        ReportReady();
        return true;
    }
};

struct FirstFrame {
    bool booted = false, stepped = false;
    std::unique_ptr<Autopilot> pilot;
};

// The software GL driver takes tens of milliseconds to start, so the content boots and the first frame (the
// loading scene's, which builds the level scene) is stepped beside the window being made, undrawn. The game's
// clock starts with that frame as it always has.
void BootAndStepFirstFrame(const AppOptions& options, engine::Engine& engine, FrameClock& clock, FirstFrame& first) {
    if (!BootContent(options)) return;
    first.booted = true;
    first.pilot = MaybeAutopilot(options, engine);
    if (options.frames == 0) return;
    const double dt = clock.Next();
    if (first.pilot) first.pilot->Update();
    engine.Step(SessionFrameSeconds(dt));
    first.stepped = true;
}

// Draws from the second frame on, until the window closes, the frame count is reached or the play control is
// ready (--report-ready).
void PlayInWindow(const AppOptions& options, engine::Engine& engine, engine::Window& window,
                  engine::SdlInputSource& sdl, bool unheard, FirstFrame& first, FrameClock& clock) {
    engine::RenderSystem& render = engine.System<engine::RenderSystem>();
    render.SetDevice(std::make_unique<engine::GLDevice>());
    render.drawing = true;
    sdl.Attach(window.sdlWindow());
    const std::unique_ptr<Autopilot> pilot = std::move(first.pilot);
    engine::WindowActivity activity;
    sdl.onOtherEvent = [&activity](const SDL_Event& event) {
        if (!activity.Follow(event)) return;
        engine::AudioMixer::Get().SetPaused(!activity.onScreen());
        if (!activity.onScreen()) SaveRecord();
    };
    if (first.stepped) {
        // Rumble devices are looked for once the first frame is done: nothing vibrates before.
        engine::HapticService::Get().AttachDevices();
        if (clock.End(options)) return;
    }
    while (!sdl.quitRequested() && (options.frames < 0 || clock.frames < options.frames)) {
        if (!activity.onScreen()) {
            WaitOffScreen(sdl);
            clock.last = Clock::now();  // the time off screen is not game time
            clock.pacer.Restart();
            continue;
        }
        const double dt = clock.Next();
        window.UpdateScreenSize();
        sdl.SetGameOrigin({engine::Screen::originX(), engine::Screen::originY()});
        if (unheard) DropWindowInput(sdl);
        if (pilot) pilot->Update();
        engine.Step(SessionFrameSeconds(dt));
        window.Swap();
        if (clock.End(options)) return;
    }
}

int WithoutWindow(const AppOptions& options) {
    std::fprintf(stderr, "no window could be opened: running the headless front end\n");
    return options.autoplay ? RunAutoplay(options) : RunHeadless(options);
}
}  // namespace

int RunWindowed(const AppOptions& options) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "no display: running the headless front end\n");
        return options.autoplay ? RunAutoplay(options) : RunHeadless(options);
    }
    engine::Window window;
    const engine::WindowOptions shape = WindowFor(options, true);
    if (!window.Prepare(shape)) return WithoutWindow(options);
    window.UpdateScreenSize();  // the scenes come up at the size the window will have
    bool windowMade = false;
    {
        engine::Engine engine;
        engine.System<engine::RenderSystem>().drawing = false;  // until there is a context to draw with
        std::optional<engine::SdlInputSource> unheard;
        engine::SdlInputSource& sdl = WindowInput(engine, unheard);
        engine::AudioMixer::Get().OpenDevice();
        FrameClock clock;
        FirstFrame first;
        std::thread boot([&] { BootAndStepFirstFrame(options, engine, clock, first); });
        windowMade = window.Create(shape);
        boot.join();
        malloc_trim(0);  // the boot's documents and the loading scene are gone: 1.2 MB fewer pages resident
        if (!windowMade) {
            std::fprintf(stderr, "%s\n", window.problem().c_str());
        } else {
            if (!first.booted) return 1;
            PlayInWindow(options, engine, window, sdl, unheard.has_value(), first, clock);
            SaveRecord();
        }
    }
    window.Close();
    return windowMade ? 0 : WithoutWindow(options);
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
