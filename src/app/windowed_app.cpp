#include "app/windowed_app.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "backends/gl/gl_graphics.h"
#include "backends/text/pango_text_shaper.h"
#include "platform/widgets/queries.h"
#include "platform/widgets/scroll_view.h"

namespace quor {
namespace {

constexpr std::chrono::microseconds kFramePeriod{1'000'000 / 60 + 1};
// After a stall, game time does not leap further than this.
constexpr double kLongestStep = 1.0 / 3;

bool ScrollList(Vector2 point, float notches) {
    ScrollView* list = ScrollViewAt(Engine::Current().scene(), point);
    if (list) list->ScrollByWheel(notches);
    return list != nullptr;
}

}  // namespace

WindowedApp::WindowedApp(const Options& options, const SceneSource& addScenes)
    : fontConfiguration(ReadFontConfigurationAhead()),
      window(std::make_shared<Window>("Quor", options.width, options.height)),
      app(options, Operator::User, window, addScenes),
      events(*window, app.engine, ScrollList) {
    // A picture that has not changed is neither drawn nor shown again: at rest the app costs next to nothing.
    app.engine.draw.Add([this] {
        const bool drawn = app.Draw();
        if (!events.TakeExposed() && !drawn) return;
        app.backends.graphics->CopyFrameToWindow();
        window->ShowBackBuffer();
    });
}

void WindowedApp::DrawEveryFrame(bool always) {
    app.backends.graphics->drawsEveryFrame = always;
}

bool WindowedApp::RunFrame() {
    if (app.engine.IsPaused()) {
        WindowEvents::Wait();
        lastFrame = Clock::now();
    }
    std::this_thread::sleep_until(nextFrame);
    events.Deliver();

    const Clock::time_point now = Clock::now();
    nextFrame = std::max(nextFrame + kFramePeriod, now);
    const std::chrono::duration<double> passed = now - std::exchange(lastFrame, now);
    if (!app.engine.IsPaused()) app.engine.Step(std::min(passed.count(), kLongestStep));
    return !app.engine.QuitRequested();
}

}  // namespace quor
