#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include <malloc.h>

#include "platform/core/bitmap.h"
#include "platform/core/frame_loop.h"
#include "platform/engine/graphics.h"
#include "platform/engine/scene.h"
#include "support/journey/markerless_test.h"

namespace quor::test {
namespace {

// The first rounds fill caches: fonts, thumbnails, shaders, the store's files.
constexpr int kWarmUpRounds = 10;
// Five rounds after the warm-up grew by at most 134 KB in 60 runs beside the whole suite (the PDF; the
// video and the sound by up to 86 KB, the rest by 10 KB at most). An entry that keeps 128 KiB, a thumbnail's
// texture, each time it is shown grows by 656 to 793 KB. The limit lies three times above the one and well
// below the other; more rounds would not widen the gap much, since the video and the sound grow by some
// 10 KB a round.
constexpr long kMostGrowth = 384 << 10;
// A sanitizer holds freed memory back on purpose; its leak checker takes over there.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kCountsBytes = false;
#else
constexpr bool kCountsBytes = true;
#endif

// Rounds in all, warm-up included; QUOR_MEMORY_ROUNDS=200 runs the long round.
int Rounds() {
    const char* setting = std::getenv("QUOR_MEMORY_ROUNDS");
    return setting ? std::max(std::atoi(setting), kWarmUpRounds + 1) : kWarmUpRounds + 5;
}

// What the process has allocated and not freed. Its resident size also holds what the allocator keeps for
// reuse, which wanders by megabytes as threads come and go.
long AllocatedBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

struct Kind {
    const char* group;
    const char* entry;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.entry;
}

struct Footprint {
    long bytes;
    std::size_t objects;
    std::size_t gpuCopies;
    std::size_t tasks;
};

class MemoryTest : public MarkerlessTest {
protected:
    // Opens the entry from the archive, draws it, goes back to the list and draws that. Drawing the list
    // again costs once what drawing it the first time did not, so the warm-up has to draw it too.
    Bitmap Visit(const Kind& kind) {
        ScrollTo(kind.group);
        if (!app->Shows(kind.entry)) app->Tap(kind.group);  // unfolds it
        Play(kind.entry);
        Bitmap shown = app->Shot();
        GoBack();
        app->Shot();
        app->RunUntil([this] { return app->engine().loop.PendingWork() == 0; }, "the end of its work");
        return shown;
    }

    Footprint Measure() {
        app->Shot();  // the renderer lets go of the copies of what is gone as it draws
        return {AllocatedBytes(), app->scene().ObjectCount(),
                app->engine().device.Get<Graphics>().LiveAssetCount(), app->engine().loop.WaitingTasks()};
    }

    static void ExpectLittleGrowth(const Footprint& before, const Footprint& after) {
        RecordProperty("bytesGrown", std::to_string(after.bytes - before.bytes));  // for --gtest_output=xml
        if (kCountsBytes)
            EXPECT_LT(after.bytes - before.bytes, kMostGrowth) << after.bytes - before.bytes << " bytes";
    }
};

class MemoryJourney : public MemoryTest, public testing::WithParamInterface<Kind> {};

TEST_P(MemoryJourney, OpeningAndLeavingAnEntryAgainAndAgainKeepsNothingOfIt) {
    StartMain();
    OpenArchive();
    for (int round = 0; round < kWarmUpRounds; ++round) Visit(GetParam());
    const Footprint before = Measure();
    for (int round = kWarmUpRounds; round < Rounds(); ++round) Visit(GetParam());
    const Footprint after = Measure();

    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.gpuCopies, before.gpuCopies);
    EXPECT_EQ(after.tasks, before.tasks);
    ExpectLittleGrowth(before, after);
}

// A viewer that is closed holds nothing of what it showed, 18 MB of Aurora's picture with the renderer's
// copy, and shows it as before when it is opened again; so do the screens that were left and come back to.
TEST_F(MemoryTest, AClosedViewerHoldsNoPictureAndEveryScreenShowsItsOwnAgain) {
    constexpr Kind kPicture{"Media", "Aurora"}, kModel{"Models", "Lighthouse"};
    StartMain();
    app->Until("Welcome to Quor");  // the news, which come after the menu
    const Bitmap menu = app->Shot();
    OpenArchive();
    const Bitmap picture = Visit(kPicture);
    // Each of them twice fills what going to the other costs once. The model comes last: the viewer's
    // screen canvas draws no picture for it, so what that canvas holds now cannot be Aurora's.
    for (const Kind& kind : {kModel, kPicture, kModel}) Visit(kind);
    const Bitmap list = app->Shot();
    const Footprint before = Measure();

    EXPECT_TRUE(Visit(kPicture).pixels == picture.pixels) << "The picture looks otherwise when opened again";
    const Footprint after = Measure();
    EXPECT_EQ(after.gpuCopies, before.gpuCopies);
    ExpectLittleGrowth(before, after);

    EXPECT_TRUE(app->Shot().pixels == list.pixels) << "The list looks otherwise when come back to";
    GoBack();
    EXPECT_TRUE(app->Shot().pixels == menu.pixels) << "The main menu looks otherwise when come back to";
}

INSTANTIATE_TEST_SUITE_P(EachKind, MemoryJourney,
                         testing::Values(Kind{"Models", "Lighthouse"}, Kind{"Media", "Aurora"},
                                         Kind{"Media", "Orbits"}, Kind{"Media", "Lullaby"},
                                         Kind{"Media", "Night Sky Guide"}, Kind{"Interactive", "Star Quiz"}),
                         [](const testing::TestParamInfo<Kind>& kind) {
                             std::string name;
                             for (const char c : std::string(kind.param.entry)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace quor::test
