#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/application.h"
#include "backends/window/opening_window.h"
#include "backends/window/window_events.h"

namespace quor {

// The app in its window, in real time.
class WindowedApp {
public:
    // Throws Error when it cannot start; that the window cannot draw shows in the first RunFrame.
    explicit WindowedApp(const Options& options, const SceneSource& addScenes = AddScenes);

    // Waits for the frame's turn and runs it; false once the app has quit.
    bool RunFrame();
    // For measuring what drawing costs; by default only a frame that looks different is drawn.
    void DrawEveryFrame(bool always);

private:
    using Clock = std::chrono::steady_clock;

    void Draw();
    // The first frame is built and painted while the window opens, and then waits for it; false, with the
    // failure kept for RunFrame, when it could not open.
    bool TakeWindow(std::vector<const DrawList*>& canvases);

    std::jthread fontConfiguration;  // begun first, to be read while the window opens
    std::shared_ptr<OpeningWindow> window;
    Application app;
    std::optional<WindowEvents> events;  // from the first frame drawn on
    std::exception_ptr failure;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};

}  // namespace quor
