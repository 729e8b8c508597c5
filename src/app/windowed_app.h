#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "app/application.h"
#include "backends/window/window_events.h"

namespace quor {

// The app in its window, in real time.
class WindowedApp {
public:
    // Throws Error when it cannot start.
    explicit WindowedApp(const Options& options, const SceneSource& addScenes = AddScenes);

    // Waits for the frame's turn and runs it; false once the app has quit.
    bool RunFrame();
    // For measuring what drawing costs; by default only a frame that looks different is drawn.
    void DrawEveryFrame(bool always);

private:
    using Clock = std::chrono::steady_clock;

    std::jthread fontConfiguration;  // begun first, to be read while the window opens
    std::shared_ptr<Window> window;
    Application app;
    WindowEvents events;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};

}  // namespace quor
