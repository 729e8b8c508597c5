/*
 * Empties SDL's event queue into the engine once a frame. Mouse events pass through MouseTouches,
 * real fingers go straight to the engine's input under small numbers, and keys and text are queued
 * as they come. Positions are first made into parts of the window and then scaled to the engine's
 * screen, whose metrics Deliver renews at its end. Window events pause or resume the engine and
 * set the `exposed` flag.
 */
#include "backends/window/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"

namespace quor {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},      {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab}};

}  // namespace

WindowEvents::WindowEvents(const Window& window, Engine& engine, WheelHandler scroll)
    : window(window), engine(engine), scroll(std::move(scroll)), mouse(engine.input) {}

void WindowEvents::Deliver() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // After the events, so that a wheel turn begins its pinch in the same frame.
    mouse.Advance();
    engine.device.screen = window.Metrics();
}

void WindowEvents::Wait() {
    // Given null, SDL leaves the event in the queue, where Deliver finds it.
    SDL_WaitEvent(nullptr);
}

Vector2 WindowEvents::ToScreen(Vector2 relative) const {
    // Turns y over, as the engine counts from the bottom: (0.25, 0.25) on a screen of 800 x 600
    // becomes (200, 450).
    return Vector2(relative.x, 1 - relative.y) * engine.device.screen.Size();
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return engine.Quit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event);
        case SDL_MOUSEMOTION:
            // SDL gives mouse positions in points; dividing by the size in points makes them
            // independent of the pixel density.
            return mouse.Move(ToScreen(Vector2(event.motion.x, event.motion.y) / window.SizeInPoints()));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(event);
        case SDL_MOUSEWHEEL:
            // `preciseY` can be a fraction of a notch. The handler is called without a check, so
            // it must not be empty.
            if (!scroll(mouse.Pointer(), event.wheel.preciseY)) mouse.Turn(event.wheel.preciseY);
            return;
        case SDL_FINGERDOWN:
            return HandleFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return HandleFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP:
            return HandleFinger(event, TouchPhase::Ended);
        case SDL_KEYDOWN:
            return HandleKey(event);
        case SDL_TEXTINPUT:
            return engine.input.QueueKey(std::string(event.text.text));
    }
}

void WindowEvents::HandleButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
    const auto button =
        event.button.button == SDL_BUTTON_LEFT ? MouseTouches::Button::Left : MouseTouches::Button::Right;
    const Vector2 point = ToScreen(Vector2(event.button.x, event.button.y) / window.SizeInPoints());
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouse.Press(button, point);
    } else {
        mouse.Release(button, point);
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event, TouchPhase phase) {
    // A touch pad reports fingers too, but it acts as the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    if (phase == TouchPhase::Began) {
        // Takes the lowest number not in use: when 0 and 1 are down and 0 lifts, the next finger
        // is 0 again, while 1 keeps its number.
        int free = 0;
        while (std::ranges::any_of(fingerIds, [&](const auto& finger) { return finger.second == free; }))
            ++free;
        fingerIds.emplace(event.tfinger.fingerId, free);
    }
    const auto finger = fingerIds.find(event.tfinger.fingerId);
    // A finger whose start was not seen, or was skipped, has no number, so its movement and end
    // are dropped.
    if (finger == fingerIds.end()) return;
    engine.input.QueueTouch(finger->second, phase, ToScreen({event.tfinger.x, event.tfinger.y}));
    // Only after the touch is queued, since this frees the number that the touch needs.
    if (phase == TouchPhase::Ended) fingerIds.erase(finger);
}

void WindowEvents::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& pressed = event.key.keysym;
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) {
        // SDL hands over the text as memory that must go back through SDL_free. The whole paste is
        // queued as one string.
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted && *pasted) engine.input.QueueKey(std::string(pasted.get()));
    }
    // Other keys do repeat while held, so Backspace goes on deleting.
    for (const auto& [code, key] : kKeys) {
        // Holding Escape must not back out of the whole app.
        if (code == pressed.sym && !(key == Key::Back && event.key.repeat)) engine.input.QueueKey(key);
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Stays set until TakeExposed reads it, so several events in one frame ask for a
            // single redraw.
            exposed = true;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Lifts the mouse's fingers before the pause, so that no drag is left held while the
            // window is hidden.
            mouse.Cancel();
            return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            exposed = true;
            return engine.SetPaused(false);
    }
}

}  // namespace quor
