/*
 * Measures frames of a graph that gives each of 1,000 cubes a trigger and a rotation. Cubes builds
 * the scene and the graph for the type of trigger it is given, then attaches the graph. Both
 * benchmarks run the work once ahead of the timed loop and check that the first cube has turned,
 * so that a graph that does nothing is not taken for a fast one.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "bench/behaviour/stage.h"
#include "platform/core/log.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/widgets/event_system.h"
#include "support/graphs/builder/graph_builder.h"

namespace quor::bench {
namespace {

constexpr int kObjects = 1000;

// A block of cubes with mesh colliders, as those of models have. Each is turned by a trigger of its own.
struct Cubes : Stage {
    explicit Cubes(const std::string& trigger) {
        Scene& scene = engine.scene();
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        camera = scene.CreateObject("Camera").AddComponent<Camera>();
        // The cubes' centres span 0 to 18 on each axis, so the camera is level with their middle
        // in x and y, 40 units from the nearest layer.
        camera->transform().SetPosition({9, 9, -40});

        const auto mesh = Mesh::Cube();
        test::Graph graph;
        for (int i = 0; i < kObjects; ++i) {
            const std::string name = std::to_string(i);
            GameObject& cube = container.gameObject().CreateChild(name);
            // Integer division makes a grid of 10 by 10 by 10: cube 345 has the cell (5, 4, 3) and
            // so the position (10, 8, 6).
            cube.transform().SetPosition(Vector3(i % 10, i / 10 % 10, i / 100) * 2.f);
            AddMesh(cube, mesh, nullptr);
            cube.AddComponent<MeshCollider>(mesh);
            // The cube's name is also the id of its trigger, which the rotation below uses both to
            // run after it and to get the object from it.
            graph.Add(trigger, name).In("gameobject", test::ObjectAt("/" + name));
            graph.Add("Actions.Rotate", "turn" + name)
                .After(name)
                .Wire("gameobject", name)
                .In("rotation", Vector3(0, 1, 0));
        }
        AssetPack pack;
        pack.behaviours.graphs = {FromJson<ModuleList>(graph.Json())};
        running = Attach(pack);
    }

    Transform& First() const { return container.gameObject().Child(0).transform(); }

    Handle<Camera> camera;
    std::shared_ptr<behaviour::BehaviourRepository> running;
};

// One whole frame, without drawing.
void graph_turn_1000_objects(benchmark::State& state) {
    Cubes cubes("Triggers.OnUpdateTrigger");
    cubes.engine.Step(1.0 / 60);
    if (cubes.First().LocalRotation() == Quaternion()) state.SkipWithError("Nothing turned");
    const std::size_t allocations = AllocationCount();
    for (auto _ : state) cubes.engine.Step(1.0 / 60);
    const double allocated = double(AllocationCount() - allocations);
    // The total is divided by the number of iterations, which makes it allocations a frame. The
    // count is kept per thread, so those of other threads are not in it.
    state.counters["allocations"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(graph_turn_1000_objects)->Unit(benchmark::kMillisecond);

// The two frames of a tap, from the touch to the turned object.
void graph_tap_among_1000_colliders(benchmark::State& state) {
    Cubes cubes("Triggers.OnTapTrigger");
    // Worked out once for all taps, which holds as long as neither the camera nor the cube's
    // centre moves.
    const Vector2 point = cubes.camera->WorldToScreenPoint(cubes.First().Position());
    const auto tap = [&] {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            cubes.engine.input.QueueTouch(0, phase, point);
            // A step for each phase puts touch and release into separate frames, so one iteration
            // is two frames.
            cubes.engine.Step(1.0 / 60);
        }
    };
    SetLogOutputEnabled(false);
    tap();
    if (cubes.First().LocalRotation() == Quaternion()) state.SkipWithError("The tap missed");
    for (auto _ : state) tap();
    SetLogOutputEnabled(true);
}
BENCHMARK(graph_tap_among_1000_colliders)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench
