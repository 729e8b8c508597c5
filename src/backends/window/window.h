#pragma once

#include <memory>
#include <string>

#include <glm/ext/vector_int2.hpp>

#include "backends/gl/gl_context.h"
#include "platform/device/device.h"

struct SDL_Window;

namespace quor {

// The app's one window, with its drawing context. One thread at a time: the one that opens it, and after
// Release the one that makes it current (the main thread), which also reads its events.
class Window final : public GlContext {
public:
    // SDL's video, for as long as it lives. Throws Error with a message of one line when there is no display.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    // The size of a window asked for at `width` x `height`, in points: a size that the display cannot hold
    // is shrunk, keeping its shape. While a Video lives.
    static glm::ivec2 Fitted(int width, int height);

    // Of the size that Fitted gives. Throws Error with a message of one line when there is no display or it
    // cannot draw.
    Window(const std::string& title, int width, int height);
    ~Window() override;

    void MakeCurrent() override;
    bool HasWindow() const override { return true; }
    // Leaves the context current on no thread, so that another thread can make it current.
    void Release();
    void ShowBackBuffer();

    ScreenMetrics Metrics() const;
    // The size in the units of mouse positions, which on a dense display are larger than pixels.
    Vector2 SizeInPoints() const;

private:
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    void* context = nullptr;
};

}  // namespace quor
