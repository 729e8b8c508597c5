/*
 * Measures how long a frame can get while a large model is loaded and used. The bundle is built in
 * memory as a binary glTF, packaged and written to a temporary folder, then spawned through an
 * engine that is stepped by hand. Each piece of work shares a timed frame with one engine step,
 * and the longest of these is the main result. A second spawn in the same engine is reported on
 * its own.
 */
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <thread>

#include <benchmark/benchmark.h>

#include "backends/gltf/gltf_loader.h"
#include "backends/image/png_jpeg_codec.h"
#include "bench/stopwatch.h"
#include "display/game_object_extension.h"
#include "display/models/go_spawner.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "support/models/bundles.h"

namespace quor::bench {
namespace {

// Gives 250,000 vertices and 499 * 499 * 2 = 498,002 triangles.
constexpr std::uint32_t kGridSide = 500;
constexpr int kPictureSide = 1400;
constexpr int kEmptyNodes = 2000;

// Hills of half a million triangles under a picture that does not compress, among many nodes.
std::string LargeBundle() {
    std::vector<float> positions;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t vertex = 0; vertex < kGridSide * kGridSide; ++vertex) {
        const float x = float(vertex % kGridSide) / kGridSide,
                    z = float(vertex / kGridSide) / kGridSide;  // NOLINT(bugprone-integer-division): the row
        positions.insert(positions.end(), {x, 0.1f * std::sin(20 * x) * std::sin(20 * z), z});
        // The first column and the first row have no cell behind them. Without this the
        // subtraction below would wrap round or join opposite edges.
        if (vertex % kGridSide == 0 || vertex < kGridSide) continue;
        // Two triangles for the cell that ends at this vertex, both wound to face up. Vertex 501
        // gives 501, 1, 500 and 500, 1, 0.
        for (const std::uint32_t back : {0u, kGridSide, 1u, 1u, kGridSide, kGridSide + 1})
            indices.push_back(vertex - back);
    }
    Bitmap noise(kPictureSide, kPictureSide);
    std::generate(noise.pixels.begin(), noise.pixels.end(),
                  [random = std::mt19937()]() mutable { return random(); });
    const std::string picture = PngJpegCodec().EncodePng(noise);

    // Node 0 carries the mesh and the others are empty. They are all roots of the scene.
    std::string nodes = R"({"mesh": 0})", roots = "0";
    for (int node = 1; node <= kEmptyNodes; ++node) {
        nodes += ", {}";
        roots += fmt::format(", {}", node);
    }
    // The order must match the offsets in the JSON: positions of 3,000,000 bytes, then indices,
    // which share the first buffer view, then the picture in the second.
    const std::string binary = test::BytesOf(positions) + test::BytesOf(indices) + picture;
    return test::Glb(fmt::format(R"({{
        "asset": {{"version": "2.0"}}, "scenes": [{{"name": "Model", "nodes": [{0}]}}], "nodes": [{1}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1, "material": 0}}]}}],
        "materials": [{{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": 0}}}}}}],
        "textures": [{{"source": 0}}], "images": [{{"bufferView": 1, "mimeType": "image/png"}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {2}, "type": "VEC3"}},
                      {{"bufferView": 0, "byteOffset": {3}, "componentType": 5125, "count": {4}, "type": "SCALAR"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": {5}}}, {{"buffer": 0, "byteOffset": {5}, "byteLength": {6}}}],
        "buffers": [{{"byteLength": {7}}}]}})",
                                 roots, nodes, positions.size() / 3, positions.size() * 4, indices.size(),
                                 binary.size() - picture.size(), picture.size(), binary.size()),
                     binary);
}

// The longest frame, before drawing, while a model file is read, spawned, measured and first touched.
void SpawnLargeModel(benchmark::State& state) {
    // The process number keeps runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / fmt::format("quor-bench-models-{}", getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder / "large.asset";
    WriteFileAtomically(path, test::Packaged(LargeBundle()));

    Device device;
    device.persistentDataPath = folder;
    device.Install<ModelBundleLoader>(std::make_unique<GltfLoader>(std::make_shared<PngJpegCodec>()));
    Engine engine(device);
    SetLogOutputEnabled(false);
    auto& spawner = engine.scene().CreateObject("Spawner").AddComponent<GOSpawner>();

    double longest = 0;
    // Times the work together with the engine step that follows it. The pause comes after the
    // clock has stopped, so it does not count towards `longest`, though it does add to the
    // benchmark's time and to `again_ms`.
    const auto frame = [&](const auto& work) {
        longest = std::max(longest, SecondsOf([&] {
                               work();
                               engine.Step(1.0 / 60);
                           }));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto spawn = [&] {
        // Optional because the task is first made inside a timed frame.
        std::optional<Task<GameObject*>> task;
        frame([&] { task = spawner.SpawnNewOrFromCache(path); });
        while (!task->IsDone()) frame([] {});
        // Keeps the compiler from dropping a result that nobody reads.
        frame([&] { benchmark::DoNotOptimize(GameObjectExtension::GetBoundsFiltered(*task->Get())); });
        // The hills stay within 0.1 of y = 0, so a ray from y = 1 starts above them. The file's z
        // runs from 0 to 0.998, so a hit at -0.52 counts on z being mirrored on the way into the
        // scene.
        frame([&] { Require(Raycast(engine.scene(), {{0.51f, 1, -0.52f}, -kUp})); });
    };
    for (auto _ : state) spawn();
    // This spawn runs before `longest` is read below, so its frames count there too.
    state.counters["again_ms"] = SecondsOf(spawn) * 1000;
    state.counters["file_MB"] = double(std::filesystem::file_size(path)) / 1e6;
    state.counters["longest_frame_ms"] = longest * 1000;
    std::filesystem::remove_all(folder);
}
BENCHMARK(SpawnLargeModel)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quor::bench
