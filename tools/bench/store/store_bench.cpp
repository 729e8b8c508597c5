/*
 * Measures a store against a demo CMS: the speed and memory of one large download, and how the
 * time of an update grows with the number of entries. A `Rig` holds a fresh folder, CMS, engine
 * and store, and its `Run` steps the engine until a task is done and gives the real time. The
 * download is compared with plain libcurl on the same URL, the update with itself at a tenth of
 * the size.
 */
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include "backends/http/curl_http_client.h"
#include "bench/stopwatch.h"
#include "demo_cms/demo_cms.h"
#include "platform/core/errors.h"
#include "platform/core/guid.h"
#include "platform/engine/engine.h"
#include "store/asset_service.h"
#include "store/file_routes.h"
#include "store/quor_one_file_utils.h"

namespace quor::bench {
namespace {

namespace fs = std::filesystem;

// A store in a folder of its own, and the CMS that it talks to.
struct Rig {
    Rig() {
        SetLogOutputEnabled(false);
        QuorOneFileUtils::ConfigureFilePath(folder);
        device.persistentDataPath = folder;
        device.Install<HttpClient>(std::make_unique<CurlHttpClient>());
        // The engine is made from the device, so it is optional and built after the HTTP client
        // has been installed.
        engine.emplace(device);
        const ProjectConfig config = cms.Config();
        store = std::make_shared<AssetService>(config.host, config.projectId, config.projectAPIKey, false,
                                               folder);
    }
    ~Rig() { fs::remove_all(folder); }

    // A frame runs every 1/60 s, and sooner when an answer has come. Gives the time taken.
    double Run(
        const std::function<Task<>()>& start, const std::function<void()>& eachFrame = [] {}) {
        return SecondsOf([&] {
            // The task starts inside the timed part, so work done before its first wait counts
            // too.
            Task<> task = start();
            for (; !task.IsDone(); eachFrame()) {
                engine->loop.WaitForMail(1.0 / 60);
                engine->Step(1.0 / 60);
            }
            task.Get();
        });
    }

    // Members go in reverse order: the store before the engine, the engine before the device and
    // the CMS.
    const std::string folder = fs::temp_directory_path() / ("quor-bench-" + NewGuid());
    DemoCms cms;
    Device device;
    std::optional<Engine> engine;
    std::shared_ptr<AssetService> store;
};

double ResidentMegabytes() {
    double size = 0, resident = 0;
    // The second number in statm is the resident size in pages: 10,000 pages of 4096 bytes give
    // 40.96 MB.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

// With the same buffer as the app's transfers, which makes it faster than libcurl's default.
void BareDownload(const std::string& url, const std::string& path) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"),
                                                                  std::fclose);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // The star turns proxies off for all hosts, whatever the environment says.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl.get(), CURLOPT_BUFFERSIZE, 512L * 1024);
    // With no write function set, libcurl writes to this FILE with fwrite. It is closed on return,
    // so the last flush is still inside the caller's timing.
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
    if (!file || curl_easy_perform(curl.get()) != CURLE_OK) throw Error("The bare download failed");
}

// The targets: `ofBareCurl` 0.8 or more, `moreMB` under 32. The best run of each side counts.
void StoreDownload500MB(benchmark::State& state) {
    constexpr std::size_t kBytes = 500'000'000;
    Rig rig;
    rig.cms.Put("files/film.mp4", std::string(kBytes, 'x'));
    rig.cms.Put("entries/film.json", R"({"assetPacks": [{"file": "film.mp4"}]})");
    // The store has to read the entries before it can be asked for the film's asset.
    rig.Run([&] { return rig.store->UpdateData(); });
    const AssetPtr asset = rig.store->GetFilteredAssets(rig.store->GetAllContentEntries().at(0)).at(0);
    const std::string url = rig.cms.Url() + AssetHelper::GetAssetRoute(*asset, rig.store->ApiKey());

    // Taken after the CMS has been given the film, so that memory is not charged to the download.
    const double before = ResidentMegabytes();
    double bare = INFINITY, ours = INFINITY, total = 0, frames = 0, peak = 0;
    for (auto _ : state) {
        bare = std::min(bare, SecondsOf([&] { BareDownload(url, rig.folder + "/bare"); }));
        fs::remove(rig.folder + "/bare");
        const double seconds = rig.Run([&] { return rig.store->UpdateAssetFile(asset); },
                                       [&] {
                                           // Runs after each engine step, so `peak` is the highest
                                           // of these samples, and their cost is part of our time.
                                           ++frames;
                                           peak = std::max(peak, ResidentMegabytes());
                                       });
        if (fs::file_size(QuorOneFileUtils::LocalPath(asset->file)) != kBytes)
            throw Error("The download is incomplete");
        // Makes the next iteration start without the file.
        rig.store->DeleteAssetFile(*asset);
        ours = std::min(ours, seconds);
        total += seconds;
    }
    state.counters["MBPerSecond"] = kBytes / 1e6 / ours;
    // Above 1 means faster than plain libcurl: 1.6 s against our 2 s gives 0.8.
    state.counters["ofBareCurl"] = bare / ours;
    // Unlike the speeds, this covers the frames and seconds of all runs.
    state.counters["framesPerSecond"] = frames / total;
    state.counters["moreMB"] = peak - before;
}
BENCHMARK(StoreDownload500MB)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// The best of several updates of a store that holds that many entries already.
double UpdateSeconds(std::size_t entries) {
    Rig rig;
    rig.cms.Put("files/a.png", "picture");
    for (std::size_t i = 0; i < entries; ++i) {
        rig.cms.Put(
            fmt::format("entries/entry-{}.json", i),
            R"({"description": "One of many", "thumbnail": "a.png", "assetPacks": [{"file": "a.png"}]})");
    }
    double best = INFINITY;
    for (int run = 0; run < 10; ++run) {
        const double seconds = rig.Run([&] { return rig.store->UpdateData(); });
        // The first run fills an empty store and is left out, so the best is taken from nine.
        if (run > 0) best = std::min(best, seconds);
    }
    if (rig.store->GetAllContentEntries().size() != entries) throw Error("The update is incomplete");
    return best;
}

// The target for `ratio` is 12 or less.
void StoreUpdateScaling(benchmark::State& state) {
    for (auto _ : state) {
        const double few = UpdateSeconds(1'000), many = UpdateSeconds(10'000);
        state.counters["ms1000"] = few * 1000;
        state.counters["ms10000"] = many * 1000;
        // Time in proportion to the entries would give 10, and quadratic growth 100. Fixed costs
        // pull the ratio down.
        state.counters["ratio"] = many / few;
    }
}
BENCHMARK(StoreUpdateScaling)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench
