#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/app/installation.h"
#include "bench/stopwatch.h"
#include "platform/core/errors.h"

namespace quor::bench {
namespace {

void RunProbe(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), START_PROBE);
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t probe = 0;
    int status =
        posix_spawn(&probe, START_PROBE, &quiet, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (status == 0) waitpid(probe, &status, 0);
    if (status != 0) throw Error("The start probe failed");
}

// From the start of the process to the main menu drawn, beside a bare window; the best run of each.
void StartToMainMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Installation app;
    const std::vector arguments{"--scene",       kMainScene,   "--assets-dir",
                                PACKAGED_FOLDER, "--data-dir", app.options.dataDir.c_str()};
    double bare = 1e9, whole = 1e9;
    for (auto _ : state) {
        bare = std::min(bare, SecondsOf([] { RunProbe({}); }));
        whole = std::min(whole, SecondsOf([&] { RunProbe(arguments); }));
    }
    state.counters["bare_ms"] = bare * 1000;
    state.counters["app_ms"] = whole * 1000;
    state.counters["ratio"] = whole / bare;
}
BENCHMARK(StartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
}  // namespace quor::bench
