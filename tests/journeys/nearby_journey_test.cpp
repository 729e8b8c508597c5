/*
 * Plays the search for entries near the user's position and the placing of a found entry on the
 * floor. Search starts the app with a given location and switches the archive to nearby entries;
 * PlayOnFloor goes on from there to the ground plane viewer. The touch helpers send raw fingers to
 * the screen, and Yaw and Scale read what these did to the content. Other tests switch the
 * location off, deny it or let it time out, and make the server fail or answer late.
 */
#include "config/quor_client_handler.h"
#include "platform/device/location_service.h"
#include "platform/engine/scene.h"
#include "support/journey/main_scene_test.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/ce_context_menu_panel.h"

namespace quor::test {
namespace {

// Latitude and longitude. The same setting also takes words for a state, such as "off", "denied",
// "failing" or "searching".
constexpr const char* kDemoLocation = "52.52,13.405";
constexpr const char* kSearchRoute = "/inrange/";
constexpr const char* kEmptyNote = "No content available";

class NearbyJourney : public MainSceneTest {
protected:
    // Each call starts the app, since the location is set through the options. Later changes go
    // through SetLocation.
    void Search(const std::string& location) {
        options.location = location;
        StartMain();
        OpenArchive();
        app->Tap("locationToggle");
    }

    void PlayOnFloor() {
        // Two pictures are needed: a marker for the scanner and a clip of the floor for the ground
        // plane. The first test comes back to the marker at its end.
        options.camera = "demo/files/marker-harbour.jpg";
        options.floorCamera = "demo/files/floor.mp4";
        options.cameraTilt = 50;
        Search(kDemoLocation);
        app->Until("Clownfish");
        Play("Clownfish");
        ASSERT_EQ(ui().CurrentState(), GUIState::GROUNDPLANE_TRACKER_GUI);
    }

    // Touches a point where app->Tap would look for a control. The wait lets the app take in the
    // touch before the caller checks its effect.
    void TapAt(Vector2 point) {
        app->Touch(0, TouchPhase::Began, point);
        app->Touch(0, TouchPhase::Ended, point);
        app->Wait(0.05);
    }

    // Within one frame.
    void Spread(float pixels) {
        // The fingers start 50 pixels apart and end 50 + pixels apart. Spread(150) takes them from
        // 50 to 200 and raises the scale from 1 to 1.5, which is 300 pixels for a whole step.
        app->Touch(0, TouchPhase::Began, {100, 400});
        app->Touch(1, TouchPhase::Began, {150, 400});
        app->Wait(0.05);
        app->Touch(1, TouchPhase::Moved, {150 + pixels, 400});
        app->Wait(0.05);
        app->Touch(0, TouchPhase::Ended, {100, 400});
        app->Touch(1, TouchPhase::Ended, {150 + pixels, 400});
        app->Wait(0.05);
    }

    GameObject& Content() const { return *app->scene().Find("configureTransform"); }
    float Yaw() const { return Content().transform().LocalEulerAngles().y; }
    float Scale() const { return Content().transform().LocalScale().x; }
};

TEST_F(NearbyJourney, AnEntryIsPlacedTurnedAndScaledOnTheFloor) {
    PlayOnFloor();
    EXPECT_FALSE(app->scene().Find("Plane Indicator")->hidden);
    EXPECT_TRUE(Content().IsHiddenInHierarchy());

    TapAt({300, 400});
    EXPECT_FALSE(Content().IsHiddenInHierarchy());
    EXPECT_LT(glm::distance(*app->Find("configureTransform").screen, Vector2(300, 400)), 5);
    const Vector3 place = Content().transform().Position();

    Drag({300, 300}, {240, 300});
    // A drag of 60 pixels to the left turns the entry by 50 degrees.
    EXPECT_NEAR(Yaw(), 50, 0.1);
    Spread(150);
    EXPECT_NEAR(Scale(), 1.5, 0.001);
    Shot("ground-placed");

    // From here the entry is fixed. The same tap, drag and spread that worked before must leave
    // position, angle and scale as they are.
    app->Tap("placeDoneButton");
    TapAt({100, 300});
    Drag({300, 300}, {240, 300});
    Spread(150);
    EXPECT_EQ(Content().transform().Position(), place);
    EXPECT_NEAR(Yaw(), 50, 0.1);
    EXPECT_NEAR(Scale(), 1.5, 0.001);
    EXPECT_TRUE(app->scene().Find("Plane Indicator")->hidden);

    app->Tap("placeButton");
    app->Tap("roamviewButton");
    Settle();
    EXPECT_EQ(ui().CurrentState(), GUIState::ROAM_VIEW_GUI);
    app->Tap("groundplaneButton");
    EXPECT_NEAR(Yaw(), 50, 0.1);
    // Going through the roaming viewer keeps the angle but sets the scale back to 1.
    EXPECT_EQ(Scale(), 1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // The camera turns from the floor to its marker again.
    Navigate("markerScannerButton");
    app->Until("Lighthouse");
}

TEST_F(NearbyJourney, PinchingWorksOnANarrowScreenAndStopsAboveZero) {
    options.width = 400;
    options.height = 800;
    PlayOnFloor();
    Spread(150);
    EXPECT_NEAR(Scale(), 1.5, 0.001);

    // The fingers close from about 469 pixels to 10. At 300 pixels a step that takes about 1.53
    // from a scale of 1.5, which would end below zero, so the scale stops at its lower bound.
    app->Touch(0, TouchPhase::Began, {20, 200});
    app->Touch(1, TouchPhase::Began, {380, 500});
    app->Wait(0.05);
    app->Touch(1, TouchPhase::Moved, {30, 200});
    app->Wait(0.05);
    EXPECT_FLOAT_EQ(Scale(), 0.0001f);
}

TEST_F(NearbyJourney, WithoutGroundPlanesAnEntryOpensInTheRoamingViewerAfterTheMobileDataQuestion) {
    options.network = NetworkReachability::ViaCarrierData;
    Search(kDemoLocation);
    app->Until("Orrery");
    // The Lighthouse is in the archive but not near this location, so its absence shows that the
    // list holds the search's result.
    EXPECT_FALSE(IsListed("Lighthouse"));
    EXPECT_FALSE(app->Shows(kEmptyNote));

    OpenContextMenu("Orrery");
    EXPECT_FALSE(ui().ceContextMenuPanel->refreshButton->IsActiveAndEnabled());
    app->Tap("detailButton");
    app->Until("BYTES\n\nFour planets");
    GoBack();

    root().quorClientHandler->maxMobileDataSize = 1000;
    app->Tap("Orrery");
    // A refusal stays in the archive and is not remembered: the next tap on the entry asks again.
    app->Tap("Later, on Wi-Fi");
    Settle();
    EXPECT_EQ(ui().CurrentState(), GUIState::ARCHIVE_GUI);
    app->Tap("Orrery");
    app->Tap("leftButton");
    app->UntilLog("Load Model orrery");
    EXPECT_EQ(ui().CurrentState(), GUIState::ROAM_VIEW_GUI);
}

TEST_F(NearbyJourney, TheSearchStartsWhenLocationIsSwitchedOn) {
    Search("off");
    app->Until("Switch on location services");
    // The search was left switched on, so it starts as soon as there is a location, without
    // another tap.
    app->SetLocation(kDemoLocation);
    app->Until("Orrery");
    EXPECT_FALSE(app->Shows("Switch on location services"));

    app->Tap("locationToggle");
    app->Until("Models");
    app->SetLocation("denied");
    app->Tap("locationToggle");
    app->Until("Switch on location services");
    app->SetLocation("failing");
    app->Until("could not be determined");
}

TEST_F(NearbyJourney, ThePositionIsAwaitedForFiftySeconds) {
    Search("searching");
    EXPECT_TRUE(app->Shows("100 %"));
    app->Wait(49.5);
    // Fifty seconds make 2 % a second. After 49 full seconds 2 % are left, or 4 % if the display
    // is one step behind.
    EXPECT_TRUE(app->Shows("2 %") || app->Shows("4 %"));
    app->Wait(2);
    EXPECT_TRUE(app->Shows("could not be determined"));
    EXPECT_FALSE(app->Shows("Determining current location"));
    // Giving up also has to stop the location service, not only change the message.
    EXPECT_EQ(app->engine().device.Get<LocationService>().Status(), LocationServiceStatus::Stopped);
}

TEST_F(NearbyJourney, NoAnswerGivesTheEmptyListAndALateOneIsDropped) {
    cms.Fail(kSearchRoute);
    Search(kDemoLocation);
    Settle();
    // One request and no more: a failed search is not repeated by itself.
    EXPECT_EQ(cms.Requests(kSearchRoute).size(), 1u);
    EXPECT_TRUE(app->Shows(kEmptyNote));
    EXPECT_EQ(ui().archiveGUI->contentList->ChildCount(), 0u);
    app->Tap("locationToggle");
    app->Until("Models");

    cms.Stall(kSearchRoute);
    // On and off again while the server holds the answer back. When it arrives after Heal, the
    // full archive has to stay; the Lighthouse, which the nearby list lacks, shows that it did.
    app->Tap("locationToggle");
    app->Tap("locationToggle");
    app->Until("Models");
    cms.Heal();
    app->RunUntil([&] { return app->engine().loop.PendingWork() == 0; }, "the answer");
    EXPECT_TRUE(IsListed("Lighthouse"));
}

}  // namespace
}  // namespace quor::test
