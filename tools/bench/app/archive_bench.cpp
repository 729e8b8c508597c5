#include <benchmark/benchmark.h>

#include "bench/app/installation.h"
#include "config/quor_client_handler.h"
#include "drive/driver.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/scroll_view.h"
#include "scene/hello_ar_core.h"
#include "ui/screens/archive/archive.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/ui_controller.h"

namespace quor::bench {
namespace {

constexpr int kEntries = 1000;
constexpr const char* kEntry = R"({{"name": "The entry with the number {}", "contentEntryGroupId": "all",
    "thumbnail": "picture.jpg", "assetPacks": [{{"type": "IMAGE", "file": "picture.jpg"}}]}})";

// The real app with its archive open on one group of 1,000 entries, which may all be downloaded.
// Run it from the top of the repository.
struct LargeArchive {
    explicit LargeArchive(bool downloaded) {
        SetLogOutputEnabled(false);
        DemoCms& cms = installation.cms;
        cms.Put("files/picture.jpg", Require(ReadFile("demo/files/aurora-thumbnail.jpg")));
        cms.Put("groups.json", R"([{"_id": "all", "title": "All"}])");
        for (int i = 0; i < kEntries; ++i)
            cms.Put(fmt::format("entries/e{}.json", i), fmt::format(kEntry, i));
        root = app.scene().FindObjectOfType<HelloARCore>();
        if (downloaded) root->quorClientHandler->AssetService().UpdateAllAssetFiles().Detach();
        Finish();
        root->uiController->SwitchGUI(GUIState::ARCHIVE_GUI);
        Finish();
    }

    // Until no job or transfer has run for half a second.
    void Finish() {
        for (int calm = 0; calm < 30; calm = app.engine().loop.PendingWork() ? 0 : calm + 1)
            app.Wait(1.0 / 60);
    }

    // All that a frame does before drawing.
    void Frame() {
        app.engine().Step(1.0 / 60);
        benchmark::DoNotOptimize(CollectDrawLists(app.scene()));
    }

    Installation installation;
    drive::Driver app{installation.options};
    Handle<HelloARCore> root;
};

// From the end of the update to the first frame with the list.
void OpenArchive(benchmark::State& state) {
    LargeArchive archive(state.range(0));
    for (auto _ : state) {
        archive.root->archive->BuildArchiveList();
        archive.Frame();
        state.PauseTiming();
        archive.Finish();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenArchive)->ArgName("downloaded")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every frame brings a new row into sight.
void ScrollArchive(benchmark::State& state) {
    LargeArchive archive(state.range(0));
    ScrollView& view =
        *archive.root->uiController->archiveGUI->contentList->GetComponentInParent<ScrollView>();
    if (view.Range() < kEntries * 48) state.SkipWithError("The list is not filled");
    for (auto _ : state) {
        view.ScrollTo(view.Offset() + view.Range() / kEntries);
        archive.Frame();
    }
}
BENCHMARK(ScrollArchive)
    ->ArgName("downloaded")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(900);

}  // namespace
}  // namespace quor::bench
