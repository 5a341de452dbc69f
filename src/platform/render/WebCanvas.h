#pragma once
#include <string>

namespace engine {

// The page's canvas with a WebGL 2 context (OpenGL ES 3.0 to the renderer). Its drawing buffer follows the
// canvas's size on the page in device pixels; the game's picture keeps a width / height between the given
// bounds inside it, with bars beside or above.
class WebCanvas {
public:
    WebCanvas() = default;
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // `canvas` is the canvas's CSS selector ("#canvas").
    bool Open(const std::string& canvas, float minAspect, float maxAspect);
    // Resizes the drawing buffer to the canvas's size on the page and sets Screen's size and origin; once per
    // frame (the page may be resized or turned).
    void UpdateScreenSize();
    bool isOpen() const { return context_ != 0; }

private:
    std::string canvas_;
    int context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    float minAspect_ = 0, maxAspect_ = 0;
};

}  // namespace engine
