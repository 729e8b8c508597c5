#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/app/installation.h"
#include "bench/stopwatch.h"
#include "platform/core/errors.h"

namespace quor::bench {
namespace {

void Run(const char* program, std::vector<const char*> arguments = {}) {
    arguments.insert(arguments.begin(), program);
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t probe = 0;
    int status = posix_spawn(&probe, program, &quiet, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (status == 0) waitpid(probe, &status, 0);
    if (status != 0) throw Error(std::string(program) + " failed");
}

// From the start of the process to the main menu drawn, beside a bare window of the same program, with
// the same libraries, and beside the least program that draws a frame with SDL; the best run of each.
void StartToMainMenu(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const Installation app;
    const std::vector arguments{"--scene",       kMainScene,   "--assets-dir",
                                PACKAGED_FOLDER, "--data-dir", app.options.dataDir.c_str()};
    double minimal = 1e9, bare = 1e9, whole = 1e9;
    for (auto _ : state) {
        minimal = std::min(minimal, SecondsOf([] { Run(MINIMAL_WINDOW); }));
        bare = std::min(bare, SecondsOf([] { Run(START_PROBE); }));
        whole = std::min(whole, SecondsOf([&] { Run(START_PROBE, arguments); }));
    }
    state.counters["minimal_ms"] = minimal * 1000;
    state.counters["bare_ms"] = bare * 1000;
    state.counters["app_ms"] = whole * 1000;
    state.counters["ratio"] = whole / bare;
}
BENCHMARK(StartToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
}  // namespace quor::bench
