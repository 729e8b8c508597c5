#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "behaviour/value_sockets.h"
#include "bench/allocation_count.h"
#include "bench/behaviour/stage.h"
#include "bench/stopwatch.h"
#include "platform/core/guid.h"
#include "support/graphs/builder/graph_builder.h"

namespace quor::bench {
namespace {

// A start trigger, a variable, and a chain of `actions` that each add 1 to it: two modules an action.
// Ids are as long as those of the CMS.
AssetPack CountingPack(int actions) {
    test::Graph graph;
    const std::string variable = NewGuid();
    std::string previous = NewGuid();
    graph.Add("Triggers.OnStartTrigger", previous);
    graph.Variable("Number", variable);
    for (int i = 0; i < actions; ++i) {
        const std::string plus = NewGuid(), set = NewGuid();
        graph.Add("Functions.NumberOperation", plus)
            .Option("operation", "PLUS")
            .Wire("valueA", variable)
            .In("valueB", 1.f);
        graph.Add("Actions.SetNumber", set)
            .After(previous)
            .Wire("value", plus)
            .Wire("numberreference", variable);
        previous = set;
    }
    AssetPack pack;
    pack.behaviours.graphs = {FromJson<ModuleList>(graph.Json())};
    return pack;
}

void graph_chain(benchmark::State& state) {
    constexpr int kActions = 100;
    Stage stage;
    const auto graph = stage.Attach(CountingPack(kActions));
    behaviour::IBehaviour& start = *graph->Behaviors()[0];
    behaviour::OutValue& sum = graph->Behaviors()[1]->GetOutputValue("number");

    const std::size_t allocations = AllocationCount();
    for (auto _ : state) {
        sum.SetValue(0.f);
        start.Start();
    }
    const double allocated = double(AllocationCount() - allocations);
    if (sum.GetValue().Get().As<float>() != kActions) state.SkipWithError("The chain did not run");
    state.counters["allocations"] = allocated;
    state.counters["per_action"] = benchmark::Counter(
        kActions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(graph_chain);

// Copying, wiring and starting 3,000 modules, and ten times as many, in forty rounds of one each. The times
// are the best rounds'. The ratio is the median of the rounds' own: on a busy machine, the best of 2 ms
// windows is far more often a quiet one than the best of 20 ms windows, which the ratio of the two best
// would count against the large graph.
void graph_attach(benchmark::State& state) {
    Stage stage;
    const AssetPack small = CountingPack(1'499), large = CountingPack(14'999);
    const auto secondsToAttach = [&](const AssetPack& pack) {
        std::shared_ptr<behaviour::BehaviourRepository> graph;
        return SecondsOf([&] { graph = stage.Attach(pack); });
    };
    double bestSmall = 1e9, bestLarge = 1e9;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double smallRound = secondsToAttach(small), largeRound = secondsToAttach(large);
        bestSmall = std::min(bestSmall, smallRound);
        bestLarge = std::min(bestLarge, largeRound);
        ratios.push_back(largeRound / smallRound);
    }
    const auto median = ratios.begin() + ratios.size() / 2;
    std::nth_element(ratios.begin(), median, ratios.end());
    state.counters["ms_for_3000"] = bestSmall * 1000;
    state.counters["ms_for_30000"] = bestLarge * 1000;
    state.counters["tenfold_ratio"] = *median;
}
BENCHMARK(graph_attach)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench
