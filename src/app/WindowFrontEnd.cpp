#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/FrontEnds.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlInput.h"
#include "platform/render/GLDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/sdk/HapticService.h"

namespace {
engine::WindowOptions WindowFor(const AppOptions& options, bool visible) {
    engine::WindowOptions w;
    w.width = options.width;
    w.height = options.height;
    w.visible = visible;
    w.resizable = visible;
    w.fitToDisplay = visible;
    w.vsync = visible;
    return w;
}
}  // namespace

int RunWindowed(const AppOptions& options) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "no display: running the headless front end\n");
        return RunHeadless(options);
    }
    engine::Window window;
    if (!window.Open(WindowFor(options, true))) {
        std::fprintf(stderr, "no window could be opened: running the headless front end\n");
        return RunHeadless(options);
    }
    int frames = 0;
    {
        engine::Engine engine;
        engine.System<engine::RenderSystem>().SetDevice(std::make_unique<engine::GLDevice>());
        auto& sdl = engine.System<engine::InputSystem>().AddSource<engine::SdlInputSource>(window.sdlWindow());
        engine::AudioMixer::Get().OpenDevice();
        engine::HapticService::Get().AttachDevices();
        if (!BootContent(options)) return 1;
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (!sdl.quitRequested() && (options.frames < 0 || frames < options.frames)) {
            const auto now = Clock::now();
            // A stall (a dragged window, a breakpoint) must not become one huge step.
            const double dt = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
            last = now;
            window.UpdateScreenSize();
            engine.Step(dt);
            window.Swap();
            ++frames;
            if (options.reportReady && PlayControlReady()) {
                ReportReady();
                break;
            }
        }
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
        for (int i = 0; i < frames; ++i) {
            engine.Step(options.frameSeconds);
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
