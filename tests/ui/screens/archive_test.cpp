/*
 * Tests the archive screen with a small project that each test puts together in the content
 * server: groups, refreshing, details, removal, downloads, a failed update and the location
 * filter. What is put there before the app starts shows when the archive opens, while later
 * changes need a pull on the list. Downloads and list updates end in their own time, so the tests
 * wait for a visible text, a log line or a condition before they go on.
 */
#include <filesystem>

#include "config/quor_client_handler.h"
#include "platform/core/files.h"
#include "store/quor_one_file_utils.h"
#include "support/journey/markerless_test.h"
#include "ui/screens/archive/archive.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/content_entry_list_item.h"

namespace quor {
namespace {

using enum GUIState;

// A project of its own, whose entries all show the demo's picture unless they name a file.
class ArchiveScreen : public test::MarkerlessTest {
protected:
    ArchiveScreen() {
        // Takes out the demo's entries by the file names in its folder, so that the list holds
        // just what a test puts in.
        for (const auto& file : std::filesystem::directory_iterator("demo/entries"))
            cms.Remove("entries/" + file.path().filename().string());
        cms.Put("puzzles.json", "[]");
        // The first group has a description for its details, the second a picture that replaces
        // its title, and the third gets no entry that is visible at first.
        cms.Put("groups.json", R"([{"_id": "a", "title": "First", "description": "About the first"},
                                   {"_id": "b", "title": "Second", "image": "aurora-thumbnail.jpg"},
                                   {"_id": "c", "title": "Empty"}])");
    }

    // The second argument is pasted into the object as raw JSON members. It needs no comma at
    // either end but must not be empty, or two commas would meet. An entry whose group does not
    // exist ends up under "Miscellaneous".
    void PutEntry(const std::string& name, const std::string& more = R"("contentEntryGroupId": "a")",
                  const std::string& file = "aurora.jpg") {
        cms.Put("entries/" + name + ".json", R"({"name": ")" + name + R"(", "description": "Its story", )" +
                                                 more + R"(, "assetPacks": [{"type": "IMAGE", "file": ")" +
                                                 file + R"("}]})");
    }

    void Open() {
        StartMain();
        OpenArchive();
    }

    void PullDown() {
        app->Wait(10);  // within ten seconds the store is not updated again
        Drag({270, 700}, {270, 400});
    }

    static bool HasAssetFiles() {
        const std::string folder = QuorOneFileUtils::AssetPath();
        // The order matters: is_empty throws for a path that does not exist. A missing folder and
        // an empty one both count as no files.
        return std::filesystem::exists(folder) && !std::filesystem::is_empty(folder);
    }
};

TEST_F(ArchiveScreen, ListsGroupsWithTheFirstOpenAndOrphansLast) {
    PutEntry("Apple");
    PutEntry("Berry", R"("contentEntryGroupId": "b")");
    PutEntry("Orphan", R"("contentEntryGroupId": "gone")");
    // Not scanned yet, so it stays hidden, and its group "Empty" is missing from the list as well.
    PutEntry("Secret", R"("contentEntryGroupId": "c", "archiveVisibility": "SHOW_SCANNED")");
    Open();
    Shot("archive-groups");
    // The second group's picture stands for its title.
    EXPECT_THAT(app->Texts(), testing::ElementsAre("Archive", testing::_, "First", "Apple", "Miscellaneous"));

    // Opens the second group by its picture, then the orphans, and closes the first. Groups open
    // independently of each other, so "Berry" and "Orphan" show together and "Apple" is gone.
    app->Tap("titleImage");
    app->Tap("Miscellaneous");
    app->Tap("First");
    Settle();
    EXPECT_THAT(app->Texts(),
                testing::ElementsAre("Archive", testing::_, "First", "Berry", "Miscellaneous", "Orphan"));
    app->Tap("detailsButton");
    app->Until("About the first");
}

TEST_F(ArchiveScreen, PullingDownFetchesNewContentAndTheNoteFollows) {
    Open();
    EXPECT_TRUE(app->Shows("No content available"));
    PutEntry("Apple");
    PullDown();
    app->Until("Apple");
    EXPECT_FALSE(app->Shows("No content available"));
    // Now the other way round: the next pull has to drop the only entry and bring the note back.
    cms.Remove("entries/Apple.json");
    PullDown();
    app->Until("No content available");
}

TEST_F(ArchiveScreen, DetailsGiveTheSizeAndOnlyScannedEntriesCanBeRemoved) {
    // 3 << 20 is 3,145,728 bytes, which must read as 3.00 MB, so a megabyte is counted as 1024 *
    // 1024 bytes.
    cms.Put("files/big.jpg", std::string(3 << 20, 'x'));
    PutEntry("Apple", R"("contentEntryGroupId": "a")", "big.jpg");
    PutEntry("Found", R"("contentEntryGroupId": "a", "archiveVisibility": "SHOW_SCANNED")");
    Open();
    // Puts the entry into the archive without a scan. The list is then rebuilt by hand to show it.
    root().quorClientHandler->AssetService().ArchiveCheat("Found");
    root().archive->BuildArchiveList();

    OpenContextMenu("Apple");
    EXPECT_FALSE(IsActive("removeButton") || IsActive("downloadButton"));
    app->Tap("detailButton");
    app->Until("Size: 3.00 MB\nIts story");
    GoBack();

    OpenContextMenu("Found");
    app->Tap("removeButton");
    // Cancelling must keep the entry, or its menu could not be opened again on the next line.
    app->Tap("Cancel");
    OpenContextMenu("Found");
    app->Tap("removeButton");
    app->Until("“Found” will be removed");
    app->Tap("Confirm");
    // Waiting for "Apple" as well keeps a list that is empty for a moment from passing as the
    // result.
    app->RunUntil([&] { return !app->Shows("Found") && app->Shows("Apple"); }, "the entry to go");
}

TEST_F(ArchiveScreen, RefreshDownloadsAndClearDataDeletesWhileTheItemPlaysOncePerTap) {
    PutEntry("Apple");
    Open();
    // Two rounds through the menu: a handler that each round left behind would show at the end as
    // more than one "DataSize: " line for a single tap.
    for (int time = 0; time < 2; ++time) {
        OpenContextMenu("Apple");
        app->Tap("refreshButton");
        app->RunUntil([&] { return !IsActive("BusyPanel"); }, "the refresh");
    }
    EXPECT_TRUE(HasAssetFiles());
    OpenContextMenu("Apple");
    app->Tap("clearDataButton");
    app->Tap("Confirm");
    app->RunUntil([&] { return !HasAssetFiles(); }, "the files to go");
    Settle();

    // The files are gone, so the tap needs a new download, and over mobile data its size is looked
    // up and logged first.
    app->SetNetwork("mobile");
    app->Tap("Apple");
    app->UntilLog("DataSize: ");
    EXPECT_EQ(log.Count("DataSize: "), 1);
}

TEST_F(ArchiveScreen, AsksBeforeALargeDownloadOverMobileData) {
    // The zeros after the picture make the file large enough for the question, and it still
    // decodes because a JPEG ends at its own end marker.
    cms.Put("files/big.jpg", *ReadFile("demo/files/aurora.jpg") + std::string(600'000, '\0'));
    PutEntry("Apple", R"("contentEntryGroupId": "a")", "big.jpg");
    options.network = NetworkReachability::ViaCarrierData;
    Open();
    app->Tap("Apple");
    app->Tap("Later, on Wi-Fi");
    // Gives a download that started in spite of the answer time to leave files behind.
    Settle();
    EXPECT_FALSE(HasAssetFiles());
    app->Tap("Apple");
    app->Tap("Download now");
    app->RunUntil([&] { return ui().CurrentState() == ROAM_VIEW_GUI; }, "the viewer");
    EXPECT_TRUE(IsActive("BusyPanel"));
}

// As on a full or read-only disk: the update fails, and what was stored before is what the archive has.
TEST_F(ArchiveScreen, AnUpdateThatCannotBeStoredIsLoggedAndTheStoredEntriesShow) {
    // Gives the update a data set to store, which is the step that is made to fail below.
    cms.Put("datasets.json", R"([{"xml": "demo-markers.xml", "dat": "demo-markers.dat"}])");
    PutEntry("Apple");
    Open();
    const std::string datasets = root().quorClientHandler->ProjectFolderPath() + "Datasets";
    // A plain file takes the folder's place, so nothing can be created beneath that path.
    std::filesystem::remove_all(datasets);
    WriteFileAtomically(datasets, "in the way");
    // Only errors of the second start may count below.
    log.Clear();

    Open();
    EXPECT_TRUE(app->Shows("Apple"));
    EXPECT_FALSE(ui().busyPanel->gameObject().ActiveSelf());
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Datasets")));
}

TEST_F(ArchiveScreen, LeavingDuringADownloadDoesNotOpenTheViewerLater) {
    PutEntry("Apple");
    Open();
    // Holds back the asset downloads, so this one is surely still running when the user goes back.
    cms.Stall("/assets");
    root().archive->PlayDirect(*ui().archiveGUI->contentList->GetComponentInChildren<ContentEntryListItem>());
    ui().OnBackButton();
    cms.Heal();
    // Waits for the files and for the loop to run out of work, so that a late switch to the viewer
    // would have happened before the state is checked.
    app->RunUntil([&] { return app->engine().loop.PendingWork() == 0 && HasAssetFiles(); }, "the download");
    Settle();
    EXPECT_EQ(ui().CurrentState(), MAIN_MENU_GUI);
}

TEST_F(ArchiveScreen, TheLocationFilterTakesTheListOverAndIsOffWhenTheArchiveOpens) {
    PutEntry("Apple");
    Open();
    const float knobOff = app->Find("Track/toggleImage").position.x;
    app->Tap("locationToggle");
    Settle();
    EXPECT_FALSE(app->Shows("Apple"));
    // The knob moves 14 units at a scale of 1.5, so 21 pixels to the right.
    EXPECT_FLOAT_EQ(app->Find("Track/toggleImage").position.x, knobOff + 14 * 1.5f);
    EXPECT_EQ(ui().CurrentState(), ARCHIVE_GUI);

    // Leaving and coming back must reset the filter, both in the list and on the switch.
    GoBack();
    OpenArchive();
    EXPECT_TRUE(app->Shows("Apple"));
    EXPECT_FLOAT_EQ(app->Find("Track/toggleImage").position.x, knobOff);
}

}  // namespace
}  // namespace quor
