#include "backends/window/opening_window.h"

#include <utility>

#include <SDL_thread.h>

#include "platform/core/scope_exit.h"

namespace quor {

OpeningWindow::OpeningWindow(std::string title, int width, int height) {
    const glm::ivec2 size = Window::Fitted(width, height);
    planned.width = size.x;
    planned.height = size.y;
    opening = std::async(std::launch::async, [title = std::move(title), width, height] {
                  // SDL keeps a thread's current context and last error in storage that it frees by itself
                  // only for the threads that it made.
                  const ScopeExit forget([] { SDL_TLSCleanup(); });
                  auto window = std::make_shared<Window>(title, width, height);
                  window->Release();
                  return window;
              }).share();
}

Window& OpeningWindow::Get() {
    return *opening.get();
}

}  // namespace quor
