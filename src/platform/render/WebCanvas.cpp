/*
 * Creates a WebGL 2 context on a page canvas and keeps the drawing buffer and Screen in step with
 * the canvas's size. Open stores the selector and aspect bounds first, since the UpdateScreenSize
 * call at its end uses them.
 */
#include "platform/render/WebCanvas.h"

#include <cmath>

#include <emscripten/html5.h>

#include "platform/core/Log.h"
#include "platform/render/Screen.h"

namespace engine {

WebCanvas::~WebCanvas() {
    if (context_) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::Open(const std::string& canvas, float minAspect, float maxAspect) {
    canvas_ = canvas;
    minAspect_ = minAspect;
    maxAspect_ = maxAspect;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    // Valid handles are positive; zero and negative values are errors and leave context_ as it
    // was.
    if (context <= 0) {
        Log::Err("No WebGL 2 context on '", canvas_, "' (", static_cast<int>(context), ")");
        return false;
    }
    context_ = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);
    UpdateScreenSize();
    return true;
}

void WebCanvas::UpdateScreenSize() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // CSS size times pixel ratio: 411 at 2.625 gives 1078.9, so 1079. A canvas laid out at size 0
    // still gets 1 pixel.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int current = 0, currentHeight = 0;
    emscripten_get_canvas_element_size(canvas_.c_str(), &current, &currentHeight);
    // Setting a canvas's size clears its buffer even when the size is the same, hence the test.
    if (current != width || currentHeight != height) emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    const Rect area = Screen::FitAspect(width, height, minAspect_, maxAspect_);
    Screen::SetSize(static_cast<int>(area.width), static_cast<int>(area.height));
    Screen::SetOrigin(static_cast<int>(area.x), static_cast<int>(area.y));
}

}  // namespace engine
