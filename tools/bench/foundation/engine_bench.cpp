/*
 * Measures awaiting a task that finishes without waiting, and stepping a scene whose objects have
 * nothing to do. Both do their work once before the loop, to keep first-time costs out of the
 * figures.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "platform/engine/engine.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"

namespace quor::bench {
namespace {

Task<int> Finished(int value) {
    if (value < 0) co_await NextFrame();  // without a possible wait there would be no frame
    co_return value;
}

Task<> AwaitFinished(benchmark::State& state) {
    // Through a volatile pointer the compiler cannot know which coroutine is called, so it cannot
    // optimise away the frame whose allocation is to be counted.
    Task<int> (*volatile finished)(int) = Finished;
    co_await finished(0);
    const std::size_t before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(co_await finished(1));
    const std::size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}

// Target: no allocation.
void task_await_finished(benchmark::State& state) {
    // The values awaited are 0 and 1, never negative, so no engine has to bring a next frame.
    AwaitFinished(state).Get();
}
BENCHMARK(task_await_finished);

// Target: under 0.2 ms.
void frame_10000_idle_objects(benchmark::State& state) {
    Device device;
    Engine engine(device);
    const auto cube = Mesh::Cube();
    for (int i = 0; i < 10'000; ++i) AddMesh(engine.scene().CreateObject("idle"), cube, nullptr);
    engine.Step(0.02);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(frame_10000_idle_objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quor::bench
