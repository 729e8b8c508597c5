#include "app/windowed_app.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "backends/gl/gl_graphics.h"
#include "backends/text/pango_text_shaper.h"
#include "platform/widgets/canvas.h"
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
      window(std::make_shared<OpeningWindow>("Quor", options.width, options.height)),
      app(options, Operator::User, window, addScenes) {
    app.engine.device.screen = window->Planned();
    app.engine.draw.Add([this] { Draw(); });
}

void WindowedApp::Draw() {
    std::vector<const DrawList*> canvases = CollectDrawLists(app.engine.scene());
    if (!events && !TakeWindow(canvases)) return;
    // A picture that has not changed is neither drawn nor shown again: at rest the app costs next to nothing.
    // The back buffer keeps nothing, so a window that lost its picture has it drawn anew.
    if (events->TakeExposed()) app.backends.graphics->ForgetFrame();
    if (app.Draw(canvases)) window->Get().ShowBackBuffer();
}

bool WindowedApp::TakeWindow(std::vector<const DrawList*>& canvases) {
    try {
        events.emplace(window->Get(), app.engine, ScrollList);
    } catch (...) {
        failure = std::current_exception();
        return false;
    }
    // The plan fails only on a dense display or where the window was given another size; the frame is
    // then laid out anew.
    const ScreenMetrics planned = std::exchange(app.engine.device.screen, window->Get().Metrics());
    if (app.engine.device.screen.Size() != planned.Size() || app.engine.device.screen.dpi != planned.dpi)
        canvases = CollectDrawLists(app.engine.scene());
    return true;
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
    if (events) events->Deliver();

    const Clock::time_point now = Clock::now();
    nextFrame = std::max(nextFrame + kFramePeriod, now);
    const std::chrono::duration<double> passed = now - std::exchange(lastFrame, now);
    if (!app.engine.IsPaused()) app.engine.Step(std::min(passed.count(), kLongestStep));
    if (failure) std::rethrow_exception(failure);
    return !app.engine.QuitRequested();
}

}  // namespace quor
