#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Muzzle Rush";
    int width = 720, height = 1280;  // drawing size in pixels
    bool visible = true;
    bool resizable = true;
    bool fitToDisplay = true;  // shrink a window taller than the display, keeping its shape
    bool vsync = true;
    int msaa = 0;  // samples; 0 for none
    // The game's picture keeps a width / height between these inside any window, with black bars beside or
    // above it (0: fill the window).
    float minAspect = 0, maxAspect = 0;
};

// An SDL window with an OpenGL ES 3.0 context. With no display it uses SDL's offscreen driver (EGL).
class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Prepare, Create and UpdateScreenSize; errors go to the log.
    bool Open(const WindowOptions& options);
    // Starts SDL's video (unless it runs already) and works out the window's size for `options`.
    bool Prepare(const WindowOptions& options);
    // Makes the prepared window and its context, current on this thread. It neither logs nor touches Screen,
    // so the game may be starting up on another thread meanwhile; a failure leaves its reason in `problem`.
    bool Create(const WindowOptions& options);
    const std::string& problem() const { return problem_; }
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    // Sets Screen's size and origin from the drawable size (before Create: the prepared size) and the aspect
    // bounds; call once per frame (the window may be resized).
    void UpdateScreenSize();
    void Swap();
    // True once the user asked to close the window (the event stays queued for the input layer).
    bool QuitRequested();
    std::string videoDriver() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool ownsVideo_ = false;
    bool prepared_ = false;
    int width_ = 0, height_ = 0;  // the prepared size
    float minAspect_ = 0, maxAspect_ = 0;
    std::string problem_;
};

// Writes RGBA8 pixels (rows top first) as a PNG.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// Reads the current frame through the render system's device and writes it; false without a GL device.
bool SaveScreenshot(const std::string& path);

}  // namespace engine
