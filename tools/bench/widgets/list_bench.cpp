#include <benchmark/benchmark.h>

#include "platform/engine/draw_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout_queue.h"
#include "support/screen/counting_shaper.h"
#include "ui/panels/kit.h"

namespace quor::bench {
namespace {

using test::CountingShaper;

// A screen with 1,000 rows of an icon and a text.
struct ListScreen {
    ListScreen() {
        const kit::Node canvas = kit::ScreenCanvas(engine.scene().CreateObject("canvas"));
        const auto [scroller, content] = kit::ScrollList(kit::Screen(canvas, "list"));
        view = scroller.Get<ScrollView>();
        for (int i = 0; i < 1000; ++i) {
            const kit::Node row = kit::Row(content, theme::kSpaceL)
                                      .Height(theme::kRowHeight)
                                      .Background(theme::kSurface, theme::kRadiusM)
                                      .Clickable();
            kit::Symbol(row, "view_in_ar");
            kit::Label(row, fmt::format("The entry with the number {}", i)).Lines(1).Grow();
        }
        Frame();
    }

    // All that a frame does before drawing; how many quads it would draw.
    std::size_t Frame() {
        engine.Step(1.0 / 60);
        return CollectDrawLists(engine.scene()).front()->vertices.size() / 4;
    }

    Device device;
    CountingShaper& shaper = device.Install<TextShaper>(std::make_unique<CountingShaper>());
    Engine engine{device};
    Handle<ScrollView> view;
};

// From nothing, with the fonts still to be found, to the first frame.
void OpenList(benchmark::State& state) {
    for (auto _ : state) ListScreen();
}
BENCHMARK(OpenList)->Unit(benchmark::kMillisecond);

// Every frame brings a row into sight that was never shaped. Target: under 2 ms, and only the rows
// in sight are drawn.
void ScrollList(benchmark::State& state) {
    ListScreen screen;
    for (auto _ : state) {
        screen.view->ScrollTo(screen.view->Offset() + 70);
        state.counters["quads"] = double(screen.Frame());
    }
}
BENCHMARK(ScrollList)->Unit(benchmark::kMillisecond)->Iterations(900);

// Target: no arrangement and no shaping in a frame in which nothing changed.
void IdleList(benchmark::State& state) {
    ListScreen screen;
    std::size_t& arrangements = screen.engine.scene().Shared<LayoutQueue>().arrangements;
    arrangements = 0;
    screen.shaper.shapings = 0;
    for (auto _ : state) screen.Frame();
    state.counters["arrangements"] = double(arrangements);
    state.counters["shapings"] = double(screen.shaper.shapings);
}
BENCHMARK(IdleList)->Unit(benchmark::kMillisecond);

void ShapeFirstText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(PangoTextShaper().Shape({"Archive"}));
}
BENCHMARK(ShapeFirstText)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quor::bench
