/*
 * Compares the processor time of a resting screen in the app's normal mode with that of the same
 * screen when every frame is drawn. One app serves the whole benchmark: it settles, switches to
 * the screen under test, settles again, and then each round measures both modes in turn. The
 * counters are means over the rounds, where 100 percent is one core kept busy.
 */
#include <time.h>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/windowed_app.h"
#include "bench/app/installation.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "scene/hello_ar_core.h"
#include "ui/screens/ui_controller.h"

namespace quor::bench {
namespace {

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double RealSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The app in its window, through the window's back end off screen, on a screen where nothing moves: the
// processor time of all its threads in a second, as it is and with every frame drawn.
void AppAtRest(benchmark::State& state) {
    // The 0 keeps a driver that the environment already names. SDL reads the variable when its
    // video starts, so it has to be set before the window exists.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SetLogOutputEnabled(false);
    const Installation installation;
    WindowedApp app(installation.options);
    const auto runFor = [&](double seconds) {
        for (const double end = RealSeconds() + seconds; RealSeconds() < end;) app.RunFrame();
    };
    runFor(1);
    const auto screen = static_cast<GUIState>(state.range(0));
    if (screen != GUIState::MAIN_MENU_GUI)
        Engine::Current().scene().FindObjectOfType<HelloARCore>()->uiController->SwitchGUI(screen);
    runFor(2);

    const auto shareOfACore = [&](bool everyFrame) {
        app.DrawEveryFrame(everyFrame);
        const double processor = ProcessorSeconds(), real = RealSeconds();
        runFor(1);
        // The clock is checked only between frames, so a run overshoots its second; 0.051 s of
        // processor time in 1.02 s gives 0.05.
        return (ProcessorSeconds() - processor) / (RealSeconds() - real);
    };
    double rest = 0, forced = 0;
    for (auto _ : state) {
        rest += shareOfACore(false);
        forced += shareOfACore(true);
    }
    const auto rounds = double(state.iterations());
    state.counters["rest_percent"] = rest / rounds * 100;
    state.counters["drawn_percent"] = forced / rounds * 100;
    state.counters["of_drawn"] = rest / forced;
}
BENCHMARK(AppAtRest)
    ->ArgName("screen")
    ->Arg(int(GUIState::MAIN_MENU_GUI))
    ->Arg(int(GUIState::ARCHIVE_GUI))
    ->Arg(int(GUIState::HELP_GUI))
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quor::bench
