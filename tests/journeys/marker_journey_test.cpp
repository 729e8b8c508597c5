/*
 * Plays the marker scanner from the camera picture to the model on the marker, against a demo
 * server whose answers can be changed, stalled or counted. Scan feeds a picture or clip to the
 * camera and opens the scanner; AwaitContent then waits until the entry is shown uncovered. The
 * tracker has one content display that moves from target to target, so the tests ask what it hangs
 * on and whether it shows a model. The number of pack requests tells a download from an entry
 * taken out of the store.
 */
#include "behaviour/triggers/multi_target_handler.h"
#include "config/quor_client_handler.h"
#include "display/content_entry_display.h"
#include "platform/core/files.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "support/journey/main_scene_test.h"
#include "tracking/marker_tracker.h"

namespace quor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A picture without a marker, put before the camera to begin with nothing in view or to take a
// marker away.
constexpr const char* kNoMarker = "demo/files/aurora-thumbnail.jpg";
constexpr const char* kLostHint = "Point at the marker again";

std::string Marker(const std::string& name) {
    return "demo/files/marker-" + name + ".jpg";
}

class MarkerJourney : public MainSceneTest {
protected:
    // Works before and after the start. Without an app the camera goes in through the options; a
    // running app keeps its state and only has its picture changed. A test that wants a fresh app
    // therefore calls StartMain itself.
    void Scan(const std::string& camera) {
        options.camera = camera;
        if (!app) StartMain();
        app->SetCamera(camera);
        app->Tap("markerScannerButton");
    }

    // The entry is loaded, on a marker in view, and nothing covers it.
    void AwaitContent(const std::string& name) {
        app->RunUntil(
            [&] { return app->Shows(name) && ShowsModel() && !ui().busyPanel->gameObject().ActiveSelf(); },
            name);
        EXPECT_EQ(ui().CurrentState(), GUIState::MARKER_TRACKER_GUI);
    }

    // Looked up anew at each call, so it also holds after StartMain has replaced the app.
    GameObject& Display() const { return root().markerTracker->contentEntryDisplay->gameObject(); }
    // False in both cases in which nothing is seen: no renderer below the display, or one that is
    // hidden by itself or by a parent.
    bool ShowsModel() const {
        const auto* renderer = Display().GetComponentInChildren<Renderer>();
        return renderer && !renderer->gameObject().IsHiddenInHierarchy();
    }
    // The target has to exist in the scene by now, since the result of Find is used directly.
    bool HangsOn(const std::string& target) const { return Display().IsChildOf(*app->scene().Find(target)); }
    // Counts the requests for the entry's pack that reached the server. An entry served from the
    // store adds none.
    int Downloads(const std::string& entry) const { return int(cms.Requests(entry + "-pack1-1").size()); }
};

TEST_F(MarkerJourney, TheDemoClipPutsContentOnEachMarkerInTurn) {
    Scan("demo/files/desk.mp4");
    AwaitContent("Windmill");
    // The garden marker hangs on the cloud target, while harbour and orbit come from a dataset and
    // have targets of their own, numbered by their place in it.
    EXPECT_TRUE(HangsOn("CloudTarget"));
    // The camera of the clip keeps the marker a little below the middle of its picture.
    app->Wait(1);
    // The distance has to stay below 25 pixels: (280, 450) is about 22 away and passes, (285, 450)
    // is exactly 25 away and fails.
    EXPECT_LT(glm::distance(*app->Find("Marker Stage").screen, Vector2(270, 430)), 25);
    Shot("marker-garden");

    app->Until(kLostHint);
    EXPECT_FALSE(ShowsModel());
    AwaitContent("Lighthouse");
    EXPECT_TRUE(HangsOn("1:DynamicImageTarget-harbour"));
    EXPECT_FALSE(app->Shows(kLostHint));
    AwaitContent("Rocket");
    EXPECT_TRUE(HangsOn("2:DynamicImageTarget-orbit"));

    // The clip ends on the floor and starts over: the harbour comes back, and so does its entry, from the
    // store.
    app->Until(kLostHint);
    app->Wait(20);
    AwaitContent("Lighthouse");
    // The entry has been shown twice by now, so a count of one proves that the second showing came
    // from the store.
    EXPECT_EQ(Downloads("lighthouse"), 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_FALSE(log.Contains("demo-recognition"));
}

TEST_F(MarkerJourney, AMarkerIsLostFoundAgainAndSwappedAndItsEntryJoinsTheArchive) {
    // Starts without a marker so that nothing is recognised before the archive has been seen
    // without the Rocket.
    options.camera = kNoMarker;
    StartMain();
    OpenArchive();
    EXPECT_FALSE(IsListed("Rocket"));
    GoBack();

    Scan(Marker("orbit"));
    AwaitContent("Rocket");
    EXPECT_TRUE(HangsOn("2:DynamicImageTarget-orbit"));

    app->SetCamera(kNoMarker);
    app->UntilLog("Lost Marker");
    app->Until(kLostHint);
    // Stricter than ShowsModel: the model has to be gone from the display, not merely hidden.
    EXPECT_EQ(Display().GetComponentInChildren<Renderer>(), nullptr);

    app->SetCamera(Marker("orbit"));
    AwaitContent("Rocket");
    EXPECT_EQ(Downloads("rocket"), 1);

    app->SetCamera(Marker("harbour"));
    AwaitContent("Lighthouse");
    EXPECT_TRUE(HangsOn("1:DynamicImageTarget-harbour"));
    // Swapping must take the Rocket's model away before the Lighthouse's counts as shown alone;
    // two children would mean that they pile up.
    EXPECT_EQ(root().markerTracker->contentEntryDisplay->assetBundleSpawnParent->ChildCount(), 1u);

    // The first step back leads from the content to the scanner, the second to the menu, where the
    // archive can be opened.
    GoBack();
    EXPECT_EQ(ui().CurrentState(), GUIState::MARKER_SCANNER_GUI);
    GoBack();
    OpenArchive();
    EXPECT_TRUE(IsListed("Rocket"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MarkerJourney, WallModeTipsTheContentUpAndOutlastsARestart) {
    Scan(Marker("harbour"));
    AwaitContent("Lighthouse");
    // On a table the content's up axis points along y, away from the marker. Wall mode turns it by
    // 90 degrees, so that it points along z.
    EXPECT_NEAR(Display().transform().Up().y, 1, 0.001);
    EXPECT_NEAR(glm::length(Display().transform().Position()), 0, 0.001);
    EXPECT_NEAR(Display().transform().LossyScale().x, 10, 0.001);
    app->Tap("tableWallModeButton");
    EXPECT_NEAR(Display().transform().Up().z, 1, 0.001);

    // Replaces the running app, so the tilt found afterwards can only come from what was stored.
    StartMain();
    Scan(Marker("harbour"));
    AwaitContent("Lighthouse");
    EXPECT_NEAR(Display().transform().Up().z, 1, 0.001);
    EXPECT_NEAR(app->scene().Find("Marker Stage/ContentEntryDisplay/Pictures")->transform().Forward().y, -1,
                0.001);
    app->Tap("tableWallModeButton");
    // Table mode is stored as the absence of the key. Switching back removes it and leaves no
    // value behind.
    EXPECT_FALSE(app->engine().preferences.HasKey("ANGLE_TOGGLE_STATE"));
}

TEST_F(MarkerJourney, AnUnknownMarkerGivesAPopupAndTheSearchGoesOn) {
    cms.Answer("bytargetid/old-town", R"({"success": false})", 404);
    options.camera = kNoMarker;
    StartMain();
    // The listener holds this list by reference, so the app has to go before the list does. The
    // fixture's app would outlive the test body, which is why it is reset in the last line.
    std::vector<std::string> found;
    app->scene().FindObjectOfType<MultiTargetHandler>()->OnMarkerFound.Add(
        [&](const std::string& id) { found.push_back(id); });

    Scan(Marker("old-town"));
    app->Until("this project has no content for it");
    Shot("marker-unknown");
    app->SetCamera(Marker("garden"));
    app->Wait(1);
    // While the popup is open, a new marker in view starts no search. Closing the popup lets the
    // search go on, and the garden is found.
    EXPECT_FALSE(log.Contains("OnNewSearchResult garden"));

    app->Tap("Close");
    AwaitContent("Windmill");
    // The one cloud target reports under every id recognised so far.
    EXPECT_THAT(found, ElementsAre("old-town", "old-town", "garden"));
    app.reset();
}

TEST_F(MarkerJourney, MobileDataIsAskedForAndMayBeRefused) {
    options.network = NetworkReachability::ViaCarrierData;
    options.camera = kNoMarker;
    StartMain();
    // Set after the start, because the handler belongs to the running scene. The Windmill's pack
    // lies above this limit, so it has to be asked for.
    root().quorClientHandler->maxMobileDataSize = 1000;
    Scan(Marker("garden"));
    app->Until("Use mobile data?");
    Shot("marker-mobile-data");

    // The marker leaves the view before the refusal. Still in view, it could be recognised again
    // and bring the question back before the state is checked.
    app->SetCamera(kNoMarker);
    app->Wait(1);
    app->Tap("Later, on Wi-Fi");
    Settle();
    EXPECT_EQ(ui().CurrentState(), GUIState::MARKER_SCANNER_GUI);
    EXPECT_FALSE(ui().busyPanel->gameObject().ActiveSelf());
    EXPECT_EQ(Downloads("windmill"), 0);

    app->SetCamera(Marker("garden"));
    app->Until("Use mobile data?");
    app->Tap("leftButton");
    AwaitContent("Windmill");
    EXPECT_EQ(Downloads("windmill"), 1);
}

TEST_F(MarkerJourney, WhoLeavesDuringADownloadIsNotPulledBack) {
    cms.Stall("rocket-pack1-1");
    Scan(Marker("orbit"));
    // Waits until the request has reached the server, so that the step back falls into the middle
    // of the download. Heal then lets the answer through, and its arrival must not change the
    // screen.
    app->RunUntil([&] { return Downloads("rocket") == 1; }, "the download");
    app->Back();
    cms.Heal();
    app->RunUntil([&] { return app->engine().loop.PendingWork() == 0; }, "the download's end");
    Settle();
    EXPECT_EQ(ui().CurrentState(), GUIState::MAIN_MENU_GUI);
    EXPECT_FALSE(ui().busyPanel->gameObject().ActiveSelf());
}

TEST_F(MarkerJourney, NoCameraGivesAHintAndNoNetworkLeadsBackToTheMenu) {
    Scan("/dev/video99");
    app->Until("The camera gives no picture");
    Shot("scanner-no-camera");
    GoBack();

    app->SetNetwork("none");
    app->Tap("markerScannerButton");
    app->Until("Scanning markers needs an internet connection");
    app->Tap("Close");
    EXPECT_EQ(ui().CurrentState(), GUIState::MAIN_MENU_GUI);
}

TEST_F(MarkerJourney, ADamagedDatasetIsSkippedAndEachGoodOneCountsFromOne) {
    // The description is good and only its data file is broken, so the loader has to give up this
    // dataset and still go on to the two after it. All files are put in place before the start.
    cms.Put("files/broken.xml", *ReadFile("demo/files/demo-markers.xml"));
    cms.Put("files/broken.dat", "no zip");
    cms.Put("files/second.xml", R"(<Dataset><ImageTarget name="orbit" size="3 2"/></Dataset>)");
    cms.Put("files/second.dat", *ReadFile("demo/files/demo-markers.dat"));
    cms.Put("datasets.json", R"([{"xml": "broken.xml", "dat": "broken.dat"},
        {"xml": "demo-markers.xml", "dat": "demo-markers.dat"}, {"xml": "second.xml", "dat": "second.dat"}])");
    StartMain();
    EXPECT_EQ(log.Count("Failed to load dataset"), 1);
    // Numbers begin again in each dataset: orbit is second in demo-markers.xml and first in
    // second.xml. The broken dataset uses up none.
    for (const char* name :
         {"1:DynamicImageTarget-harbour", "2:DynamicImageTarget-orbit", "1:DynamicImageTarget-orbit"})
        EXPECT_EQ(app->Find(name).scale, Vector3(10));
}

}  // namespace
}  // namespace quor::test
