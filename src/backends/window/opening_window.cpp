#include "backends/window/opening_window.h"

#include <utility>

namespace quor {

OpeningWindow::OpeningWindow(std::string title, int width, int height) {
    const glm::ivec2 size = Window::Fitted(width, height);
    planned.width = size.x;
    planned.height = size.y;
    opening = std::async(std::launch::async, [title = std::move(title), width, height] {
                  auto window = std::make_shared<Window>(title, width, height);
                  window->Release();
                  return window;
              }).share();
}

Window& OpeningWindow::Get() {
    return *opening.get();
}

}  // namespace quor
