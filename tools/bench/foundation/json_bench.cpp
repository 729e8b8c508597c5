/*
 * Times FromJson on a large text against rapidjson parsing the same text into its own document.
 * The text is made once from 92,000 rows, and both readers run in every round, with FromJson's
 * time reported as the benchmark's.
 */
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "bench/stopwatch.h"
#include "util/json/json_serializer.h"

namespace quor::bench {
namespace {

struct Row {
    void Members(json::MemberTable& member) {
        member("_id", id);
        member("name", name);
        member("description", description);
        member("size", size);
        member("visible", visible);
        member("position", position);
        member("tags", tags);
    }

    std::string id, name, description;
    std::uint32_t size = 0;
    bool visible = false;
    Vector3 position;
    std::vector<std::string> tags;
};

// Target: at most 3 times the library's bare parse.
void json_read_20mb(benchmark::State& state) {
    std::vector<Row> rows;
    for (std::uint32_t i = 0; i < 92'000; ++i) {
        // Padding makes all ids 24 characters long: 255 becomes 22 zeros and "ff".
        rows.push_back({fmt::format("{:024x}", i),
                        fmt::format("Entry {}", i),
                        "A model that stands on a marker and turns when tapped.",
                        i * 37,
                        i % 2 == 0,
                        Vector3(0.37f, 1.5f, -2.25f) * float(i),
                        {"model", "animated"}});
    }
    const std::string text = ToJson(rows);

    double ours = 0, bare = 0;
    for (auto _ : state) {
        // Frees the last round's rows here, since otherwise the assignment in the timed part would
        // do it and add to our time.
        rows = {};
        rapidjson::Document document;
        bare += SecondsOf([&] { document.Parse(text.c_str()); });
        const double seconds = SecondsOf([&] { rows = FromJson<std::vector<Row>>(text); });
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    state.counters["megabytes"] = static_cast<double>(text.size()) / 1e6;
    // A ratio of sums: 0.30 s against 0.12 s gives 2.5, within the target.
    state.counters["times_bare_parse"] = ours / bare;
}
BENCHMARK(json_read_20mb)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench
