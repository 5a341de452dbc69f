/*
 * Opens an SDL window with an OpenGL ES 3.0 context and writes pictures to PNG files. Open runs
 * Prepare, then Create, then UpdateScreenSize; Create refuses to run unprepared. Close undoes
 * these steps and also tidies up after a Create that fails halfway. The free functions at the end
 * read back the drawn frame and save it.
 */
#include "platform/render/Window.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#ifdef __linux__
#include <dlfcn.h>
#include <link.h>
#endif

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb/stb_image_write.h>

#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace engine {

Window::~Window() { Close(); }

namespace {
// The GL driver libraries stay loaded until the process ends. Unloading them when the video system stops
// saves nothing and turns the driver's own bookkeeping into lost memory in leak checks.
void KeepGLDriversLoaded() {
#ifdef __linux__
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && (std::strstr(name, "_dri.so") || std::strstr(name, "libLLVM") ||
                         std::strstr(name, "libgallium") || std::strstr(name, "mesa")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // adds a reference that is never dropped
            return 0;
        },
        nullptr);
#endif
}
}  // namespace

bool Window::Open(const WindowOptions& options) {
    if (!Prepare(options)) return false;
    if (!Create(options)) {
        // Prepare logs its own failure, while Create leaves the text in problem_ for its caller to
        // report.
        Log::Err(problem_);
        return false;
    }
    UpdateScreenSize();
    return true;
}

bool Window::Prepare(const WindowOptions& options) {
    // No display and no driver chosen: draw off screen rather than fail.
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // The hint must be set before the video system starts. A driver named in SDL_VIDEODRIVER is
    // left to win.
    if (!hasDisplay && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Err("The video system cannot start: ", SDL_GetError());
            return false;
        }
        // Close stops the video system only if this window started it, so another user of SDL is
        // not cut off.
        ownsVideo_ = true;
    }
    minAspect_ = options.minAspect;
    maxAspect_ = options.maxAspect;
    width_ = options.width;
    height_ = options.height;
    if (options.fitToDisplay && options.visible) {
        SDL_Rect usable;
        // Shrinks both sides by one factor to keep the shape. On a display with 1000 usable rows,
        // a height of 1200 exceeds 900, so 800 x 1200 is scaled by 0.75 to 600 x 900.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height_ > usable.h * 9 / 10) {
            const float scale = static_cast<float>(usable.h) * 0.9f / static_cast<float>(height_);
            width_ = static_cast<int>(static_cast<float>(width_) * scale);
            height_ = static_cast<int>(static_cast<float>(height_) * scale);
        }
    }
    prepared_ = true;
    return true;
}

bool Window::Create(const WindowOptions& options) {
    if (!prepared_) {
        problem_ = "The window is made before its video system is prepared";
        return false;
    }
    // SDL reads these attributes when the window and context are made, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.msaa > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.msaa);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_, flags);
    if (!window_) {
        problem_ = std::string("The window cannot be made: ") + SDL_GetError();
        // Close also clears prepared_, so another attempt must begin with Prepare.
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        problem_ = std::string("No OpenGL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    // Has to come after the context is made: by then the drivers are loaded, and RTLD_NOLOAD pins
    // only libraries already in the process.
    KeepGLDriversLoaded();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return true;
}

void Window::Close() {
    // The context goes before its window, and the window before the video system. Cleared pointers
    // and flags make a second call, as from the destructor, do nothing.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
    prepared_ = false;
}

void Window::UpdateScreenSize() {
    if (!prepared_) return;
    int w = width_, h = height_;
    // Until the window exists the planned size is used. Afterwards the drawable size counts, which
    // can be larger than the window's on high-density displays.
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    const Rect area = Screen::FitAspect(w, h, minAspect_, maxAspect_);
    Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
    Screen::SetOrigin(static_cast<int>(area.x), static_cast<int>(area.y));
}

void Window::Swap() {
    if (!window_) return;
    // A swap of an off-screen surface shows nothing and need not flush: without this, a software driver would
    // keep every frame's commands, binned and undrawn, until its buffers are full.
    glFlush();
    SDL_GL_SwapWindow(window_);
}

bool Window::QuitRequested() {
    SDL_PumpEvents();
    SDL_Event e;
    // Peeks without removing the event, so the quit request stays in the queue and later calls
    // still see it.
    return SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

std::string Window::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    // A std::string must not be built from null, which SDL returns when no driver is running.
    return d ? d : "";
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The writer reads width x height x 4 bytes without knowing the vector's length, so a short
    // buffer is refused here.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // An error here goes unreported; a folder that is still missing makes the write below fail and
    // log.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Err("The picture cannot be written to '", path, "'");
        return false;
    }
    return true;
}

bool SaveScreenshot(const std::string& path) {
    RenderDevice& device = RenderSystem::Get().device();
    std::vector<uint8_t> pixels;
    device.Finish();
    if (device.IsNull() || !device.ReadPixels(Screen::width(), Screen::height(), pixels)) {
        Log::Err("No picture to save: nothing is drawn without a window");
        return false;
    }
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the screen is opaque
    return WritePng(path, Screen::width(), Screen::height(), pixels);
}

}  // namespace engine
