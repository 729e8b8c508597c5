/*
 * Opens an SDL window with an OpenGL ES 3.0 context and reports its size in pixels and points.
 * Video must be up before the size is fitted or the window made, so Window holds a Video of its
 * own as its first member. SDL failures in opening the window or moving its context become an
 * Error that carries SDL's message.
 */
#include "backends/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/errors.h"

namespace quor {
namespace {

constexpr int kTitleBarRoom = 48;
constexpr int kShortestSide = 160;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

[[noreturn]] void Fail(const std::string& what) {
    throw Error(what + " (" + SDL_GetError() + ")");
}

SDL_Window* Open(const std::string& title, int width, int height) {
    const glm::ivec2 size = Window::Fitted(width, height);
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Video::Video() {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
        throw Error("There is no display to open a window on");
    // Left to itself, SDL falls back to a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // Otherwise SDL would also report each touch as a mouse event, and it would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the app.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    // SDL counts the starts of a subsystem, so video stops only with the last Video alive.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Fitted(int width, int height) {
    // Starting at 1 means a window is never enlarged. With 1920 x 1048 usable, 1000 x 2000 gets
    // the scale (1048 - 48) / 2000 = 0.5 and becomes 500 x 1000. If the bounds are unknown, the
    // size stays as asked.
    float scale = 1;
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h > kTitleBarRoom)
        scale = std::min({scale, float(room.w) / width, float(room.h - kTitleBarRoom) / height});
    return {int(width * scale), int(height * scale)};
}

Window::Window(const std::string& title, int width, int height)
    : window(Open(title, width, height), SDL_DestroyWindow) {
    if (!window) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(window.get(), kShortestSide, kShortestSide);
    context = SDL_GL_CreateContext(window.get());
    // The destructor does not run after a throw here, but the members still close the window and
    // the video.
    if (!context) Fail("The display cannot draw with OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The context goes before the members do, so the window it belongs to still exists.
    SDL_GL_DeleteContext(context);
}

void Window::MakeCurrent() {
    if (SDL_GL_MakeCurrent(window.get(), context) != 0) Fail("The window cannot be drawn to");
}

void Window::Release() {
    if (SDL_GL_MakeCurrent(window.get(), nullptr) != 0) Fail("The window cannot be handed to another thread");
}

void Window::ShowBackBuffer() {
    SDL_GL_SwapWindow(window.get());
}

ScreenMetrics Window::Metrics() const {
    ScreenMetrics metrics;
    SDL_GL_GetDrawableSize(window.get(), &metrics.width, &metrics.height);
    // Scales the default density by pixels per point: 2000 pixels over 1000 points doubles it.
    metrics.dpi *= float(metrics.width) / SizeInPoints().x;
    return metrics;
}

Vector2 Window::SizeInPoints() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // At least 1, because callers divide by it.
    return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace quor
