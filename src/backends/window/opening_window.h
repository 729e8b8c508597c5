#pragma once

#include <future>
#include <memory>
#include <string>

#include "backends/window/window.h"

namespace quor {

// The app's window, opened on a thread of its own: loading the GL driver is most of what a window costs at
// the start, and the first frame can be built meanwhile. Its size is known at once. Main thread only.
class OpeningWindow final : public GlContext {
public:
    // Throws Error at once when there is no display; any other failure comes from Get.
    OpeningWindow(std::string title, int width, int height);

    // What Metrics will give, as far as can be known before the window is open.
    ScreenMetrics Planned() const { return planned; }
    // Waits until the window is open. Throws Error as Window's constructor does, on every call.
    Window& Get();
    void MakeCurrent() override { Get().MakeCurrent(); }
    bool HasWindow() const override { return true; }

private:
    Window::Video video;
    ScreenMetrics planned;
    // Destroyed first, which waits for the thread: the window closes on this one, before the video.
    std::shared_future<std::shared_ptr<Window>> opening;
};

}  // namespace quor
