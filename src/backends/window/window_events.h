#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "backends/window/mouse_touches.h"
#include "backends/window/window.h"
#include "platform/engine/forward.h"

union SDL_Event;

namespace quor {

// Passes what happens to the window on to the engine: input, size, pausing and closing.
class WindowEvents {
public:
    // Is offered each turn of the wheel first; what it does not take becomes a pinch.
    using WheelHandler = std::function<bool(Vector2 point, float notches)>;

    WindowEvents(const Window& window, Engine& engine, WheelHandler scroll);

    // Once before each frame.
    void Deliver();
    // Sleeps until there is something to deliver.
    static void Wait();
    // Whether the window has lost what it showed (it was shown again, uncovered or resized) since the
    // last call, so that the last frame must be put into it again.
    bool TakeExposed() { return std::exchange(exposed, false); }

private:
    void Handle(const SDL_Event& event);
    void HandleButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event, TouchPhase phase);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    // From the top left, as parts of the window's size.
    Vector2 ToScreen(Vector2 relative) const;

    const Window& window;
    Engine& engine;
    WheelHandler scroll;
    MouseTouches mouse;
    std::map<std::int64_t, int> fingerIds;
    bool exposed = true;
};

}  // namespace quor
