#pragma once

#include <memory>
#include <string>

#include "backends/gl/gl_context.h"
#include "platform/device/device.h"

struct SDL_Window;

namespace quor {

// The app's one window, with its drawing context. Main thread only.
class Window final : public GlContext {
public:
    // A size that the display cannot hold is shrunk, keeping its shape. Throws Error with a message of
    // one line when there is no display or it cannot draw.
    Window(const std::string& title, int width, int height);
    ~Window() override;

    void MakeCurrent() override;
    void ShowBackBuffer();

    ScreenMetrics Metrics() const;
    // The size in the units of mouse positions, which on a dense display are larger than pixels.
    Vector2 SizeInPoints() const;

private:
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
};

}  // namespace quor
