/*
 * Leaves the archive while its work is held up, and checks that the late end of this work changes
 * nothing on the next screen. The order is the same in most journeys: Stall a route before the tap
 * that requests it, wait until the request has reached the CMS, go back, open something else and
 * only then Heal. The archive and the scanner share one busy panel, which is why work left behind
 * could hide it or write into it.
 */
#include <memory>
#include <string>

#include "config/quor_client_handler.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "store/asset_service.h"
#include "support/journey/markerless_test.h"
#include "ui/panels/busy_panel.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/ce_group_list_item.h"
#include "ui/screens/archive/content_entry_list_item.h"

namespace quor::test {
namespace {

constexpr const char* kEntryList = "/contents/contententries?";
constexpr const char* kSearchRoute = "/inrange/";
constexpr const char* kDemoLocation = "52.52,13.405";
constexpr const char* kNoMarker = "demo/files/aurora-thumbnail.jpg";
constexpr const char* kGarden = "demo/files/marker-garden.jpg";  // leads to the windmill

// What the archive starts may still run after the user has left it: an update, an entry's download, the
// nearby search. These journeys leave each behind and look at what it does to the screens that follow.
class LeftBehindArchive : public MarkerlessTest {
protected:
    // Counts the requests the CMS has received since the test began, so a value that stays at 1
    // also shows that a stored file was not fetched again.
    int Downloads(const std::string& entry) const { return int(cms.Requests(entry + "-pack1-1").size()); }

    // Looks through inactive items too and returns null if no label matches, which callers assert
    // against. They take the entry while the list is open, to ask for its storage after the
    // archive has been left.
    ContentEntryPtr Listed(const std::string& name) const {
        for (const auto* item :
             ui().archiveGUI->contentList->GetComponentsInChildren<ContentEntryListItem>(Inactive::Include)) {
            if (item->nameLabel->GetText() == name) return item->Entry();
        }
        return nullptr;
    }

    bool IsStored(const ContentEntryPtr& entry) const {
        return root().quorClientHandler->AssetService().IsFullyDownloaded(entry);
    }

    // Opens the scanner on mobile data at a marker whose entry is not stored: it asks before it downloads,
    // over its busy panel.
    void AskForMobileData() {
        app->SetNetwork("mobile");
        // The limit is set low enough for the marker's entry to exceed it. Network, limit and
        // picture must all be in place before the scanner opens, or it would not stop to ask.
        root().quorClientHandler->maxMobileDataSize = 1000;
        app->SetCamera(kGarden);
        app->Tap("markerScannerButton");
        app->Until("Use mobile data?");
        EXPECT_TRUE(IsActive("BusyPanel")) << "The scanner asks without its busy panel";
    }

    // Confirms; the download is held up halfway, so that the panel over it can be seen.
    void ConfirmAndWatchTheDownload() {
        // The stall comes before the confirming tap; otherwise the download could be over before
        // the panel is looked at.
        cms.Stall("windmill-pack1-1");
        app->Tap("leftButton");
        app->RunUntil([&] { return Downloads("windmill") == 1; }, "the download of the marker's entry");
        app->Wait(0.1);
        EXPECT_TRUE(IsActive("BusyPanel")) << "The marker's entry downloads without the busy panel";
        EXPECT_TRUE(app->Shows("Downloading 1 / 1"))
            << "The busy panel does not tell how far the download is";
        cms.Heal();
        app->RunUntil([&] { return ui().CurrentState() == GUIState::MARKER_TRACKER_GUI; }, "the windmill");
    }
};

TEST_F(LeftBehindArchive, AnUpdateLeftBehindEndsWithoutTouchingTheScannersBusyPanel) {
    // The camera starts on a picture without a marker, and AskForMobileData swaps it for the
    // garden only when the scanner is needed.
    options.camera = kNoMarker;
    StartMain();
    cms.Stall(kEntryList);
    app->Tap("archiveButton");
    app->RunUntil([&] { return !cms.Requests(kEntryList).empty(); }, "the request for the entry list");
    GoBack();
    AskForMobileData();

    cms.Heal();
    // This flag is the sign that the update left behind has really ended; checks made earlier
    // would pass without proving anything.
    app->RunUntil([&] { return root().quorClientHandler->dataInitialized; }, "the end of the update");
    Settle();
    EXPECT_TRUE(IsActive("BusyPanel")) << "The end of the update hid the scanner's busy panel";
    EXPECT_EQ(ui().busyPanel->progressLabel->GetText(), "")
        << "The update wrote into the scanner's busy panel";
    EXPECT_TRUE(app->Shows("Use mobile data?"));
    // The question must not only still be visible but also work, with the busy panel now reporting
    // the scanner's own download.
    ConfirmAndWatchTheDownload();
}

TEST_F(LeftBehindArchive, ADownloadLeftBehindEndsWithoutTouchingTheScannersBusyPanel) {
    options.camera = kNoMarker;
    StartMain();
    OpenArchive();
    const ContentEntryPtr lighthouse = Listed("Lighthouse");
    ASSERT_TRUE(lighthouse);
    cms.Stall("lighthouse-pack1-1");
    app->Tap("Lighthouse");
    app->RunUntil([&] { return Downloads("lighthouse") == 1; }, "the entry's download");
    GoBack();
    AskForMobileData();
    // The download is still held up here, so this catches progress written while it runs; the
    // checks after Heal catch what its end does.
    app->Wait(0.1);
    EXPECT_FALSE(app->Shows("Downloading")) << "The archive's download writes into the scanner's busy panel";

    cms.Heal();
    app->RunUntil([&] { return IsStored(lighthouse); }, "the archive's download to be stored");
    Settle();
    EXPECT_TRUE(IsActive("BusyPanel")) << "The end of the archive's download hid the scanner's busy panel";
    EXPECT_TRUE(app->Shows("Use mobile data?"));
    ConfirmAndWatchTheDownload();
}

// The download goes on and stores its file, but the archive that is open now has not asked for it.
TEST_F(LeftBehindArchive, ADownloadLeftBehindIsStoredButOpensNoViewerOnTheNextVisit) {
    // Needed for the second pass only, where the nearby search must find a position.
    options.location = kDemoLocation;
    StartMain();
    // The two passes differ in the list that is open when the download ends: the full archive, or
    // the nearby entries, for which the orrery qualifies.
    struct Opening {
        std::string name, id;
        bool nearby;
    };
    // Only the orrery is nearby.
    for (const auto& [name, id, nearby] :
         {Opening{"Lighthouse", "lighthouse", false}, Opening{"Orrery", "orrery", true}}) {
        SCOPED_TRACE(name);
        OpenArchive();
        const ContentEntryPtr entry = Listed(name);
        ASSERT_TRUE(entry);
        cms.Stall(id + "-pack1-1");
        app->Tap(name);
        app->RunUntil([&] { return Downloads(id) == 1; }, "the download");
        GoBack();

        // Not OpenArchive, which waits for every transfer to end.
        app->Tap("archiveButton");
        app->Until(name);
        if (nearby) {
            app->Tap("locationToggle");
            // The orrery was listed before the switch too, so its name alone proves nothing; the
            // request shows that the search has run.
            app->RunUntil([&] { return !cms.Requests(kSearchRoute).empty() && IsListed(name); },
                          "the nearby list");
        }
        cms.Heal();
        app->RunUntil([&] { return IsStored(entry); }, "the download to be stored");
        Settle();
        ASSERT_EQ(ui().CurrentState(), GUIState::ARCHIVE_GUI) << "The download left behind opened the viewer";
        EXPECT_EQ(ui().archiveGUI->locationToggle->IsOn(), nearby);

        // Opened on purpose now, the entry must play from the stored file: the count stays at the
        // one download that was left behind.
        Play(name);
        EXPECT_EQ(Downloads(id), 1) << "The stored file was fetched again";
        // Once from the viewer to the archive and once to the main menu, where the next pass has
        // to begin.
        GoBack();
        GoBack();
        ASSERT_EQ(ui().CurrentState(), GUIState::MAIN_MENU_GUI);
    }
}

TEST_F(LeftBehindArchive, TheNearbySearchEndsWithTheVisitAndTheNextOneListsTheArchive) {
    options.location = "off";
    StartMain();
    OpenArchive();
    const RectTransform& knob = ui().archiveGUI->toggleImage->rectTransform();
    // A copy of the resting position, taken before the switch is touched, while knob is a
    // reference and shows the current one later.
    const Vector2 off = knob.AnchoredPosition();
    app->Tap("locationToggle");
    app->Until("Switch on location services");
    GoBack();
    ASSERT_EQ(ui().CurrentState(), GUIState::MAIN_MENU_GUI);

    // Passes through the stages that a search still alive would react to: first a position being
    // determined, then one found. The first would bring up the busy panel, the second a request to
    // the CMS.
    app->SetLocation("searching");
    app->Wait(1);
    EXPECT_FALSE(IsActive("BusyPanel")) << "The nearby search covers the main menu";
    EXPECT_FALSE(app->Shows("Determining current location"));
    app->SetLocation(kDemoLocation);
    Settle();
    EXPECT_TRUE(cms.Requests(kSearchRoute).empty()) << "The nearby search went on after the archive was left";

    OpenArchive();
    EXPECT_FALSE(ui().archiveGUI->locationToggle->IsOn()) << "The archive opens with nearby switched on";
    EXPECT_EQ(knob.AnchoredPosition(), off) << "The switch shows nearby on";
    EXPECT_FALSE(app->Shows("Switch on location services"));
    EXPECT_TRUE(IsListed("Lighthouse")) << "The archive lists the nearby entries";
}

TEST_F(LeftBehindArchive, AnArchiveOpenedAgainDuringItsUpdateJoinsItAndBuildsItsListOnce) {
    StartMain();
    ArchiveGUI& screen = *ui().archiveGUI;
    // Shared with the lambda, because the screen keeps that lambda after this test's local
    // variables are gone.
    const auto groupsBuilt = std::make_shared<int>(0);
    // Wraps the existing factory, so the list is built as before but each group made is counted.
    // This must be in place before the archive first opens.
    screen.ceGroupListItemPrefab =
        [groupsBuilt, build = screen.ceGroupListItemPrefab](GameObject& list) -> CEGroupListItem& {
        ++*groupsBuilt;
        return build(list);
    };
    cms.Stall(kEntryList);
    app->Tap("archiveButton");
    app->RunUntil([&] { return !cms.Requests(kEntryList).empty(); }, "the request for the entry list");
    GoBack();
    app->Tap("archiveButton");
    Settle();

    cms.Heal();
    app->RunUntil(
        [&] { return root().quorClientHandler->dataInitialized && app->engine().loop.PendingWork() == 0; },
        "the end of the update");
    Settle();
    EXPECT_EQ(cms.Requests(kEntryList).size(), 1u) << "The archive opened again started a second update";
    // Guards the next check, which an empty list would pass with 0 == 0. If the list were built
    // twice and its first groups replaced, 4 groups would come with a count of 8.
    EXPECT_GT(screen.contentList->ChildCount(), 0u);
    EXPECT_EQ(*groupsBuilt, int(screen.contentList->ChildCount())) << "The list was built more than once";
    EXPECT_TRUE(app->Shows("Lighthouse"));
}

}  // namespace
}  // namespace quor::test
