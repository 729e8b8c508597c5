/*
 * Drives a trackable target by hand through a scan and gathers its events in one string, so that a
 * single comparison checks both which came and in what order. A find made before scanning waits; a
 * click on the rescan button starts the scanning, the waiting find is reported, and as the first
 * marker it ends the scanning and brings the button back.
 */
#include "platform/widgets/button.h"
#include "support/engine_test.h"
#include "tracking/earlier/quor_cloud_reco_trackable_event_handler.h"
#include "tracking/earlier/scan_manager.h"
#include "tracking/earlier/trackable_event_handler.h"

namespace quor {
namespace {

using EarlierScan = test::EngineTest;

TEST_F(EarlierScan, AFirstFindWaitsForScanningAndThenEndsIt) {
    GameObject& cloud = scene().CreateObject("Cloud");
    auto& recognizer = cloud.AddComponent<CloudRecognizer>();
    auto& manager = cloud.AddComponent<ScanManager>();
    manager._cloudHandler = cloud.AddComponent<QuorCloudRecoTrackableEventHandler>();
    manager._stopScanningAfterFirstMarker = true;
    manager._scanIndicator = scene().CreateObject("Indicator");
    manager.pdfViewer = scene().CreateObject("Document");
    manager._reScanButton = scene().CreateObject("Rescan");
    auto& button = manager._reScanButton->AddComponent<Button>();
    manager._reScanButton->AddComponent<StartScanButton>().Initialize(manager);

    GameObject& target = scene().CreateObject("Target");
    GameObject& content = target.CreateChild("MarkerManager");
    content.SetActive(false);
    auto& handler = target.AddComponent<TrackableEventHandler>();
    std::string events;
    handler.OnFirstTimeFound.Add([&] { events += "first "; });
    handler.OnFound.Add([&] { events += "found "; });
    handler.OnLost.Add([&] { events += "lost "; });
    handler.OnMoved.Add([&] { events += "moved "; });
    Frames();
    EXPECT_FALSE(manager._reScanButton->ActiveSelf());

    // Scanning is off, so no event comes yet, but the find is not lost: the click below releases
    // it without another status change.
    handler.OnTrackableStateChanged(TrackableStatus::NoPose, TrackableStatus::Detected);
    Frames();
    EXPECT_EQ(events, "");

    button.onClick();
    EXPECT_TRUE(recognizer.RecognitionEnabled());
    EXPECT_FALSE(manager.pdfViewer->ActiveSelf());
    Frames(2);
    EXPECT_EQ(events, "first found ");
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_FALSE(recognizer.RecognitionEnabled());
    EXPECT_TRUE(manager._reScanButton->ActiveSelf());

    // The status stays the same here; the move is noticed while the frames run.
    target.transform().SetPosition({1, 0, 0});
    Frames(2);
    // Limited counts as lost and hides the content. The return to Tracked is then a plain "found",
    // without "first".
    handler.OnTrackableStateChanged(TrackableStatus::Detected, TrackableStatus::Limited);
    EXPECT_FALSE(content.ActiveSelf());
    handler.OnTrackableStateChanged(TrackableStatus::Limited, TrackableStatus::Tracked);
    // Makes the target forget its earlier find. As it is still tracked, it is reported as "first
    // found" again once scanning is on.
    handler.CleanUp();
    manager.EnableScanning();
    Frames();
    EXPECT_EQ(events, "first found moved lost found first found ");
}

}  // namespace
}  // namespace quor
