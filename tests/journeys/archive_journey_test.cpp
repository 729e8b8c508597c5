/*
 * Walks through the archive as a user would, with taps, drags and the back key, and checks what is
 * on screen, where the camera stands, the GUI state and the log. Each test starts the app itself
 * and sets up the demo server, the options or the files before the start or the tap that depends
 * on them. A second start within a test keeps what the app stored during the first, which the
 * offline journey relies on.
 */
#include "app/main_scene.h"
#include "config/quor_client_handler.h"
#include "platform/core/files.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/widgets/queries.h"
#include "support/journey/markerless_test.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/content_entry_list_item.h"
#include "ui/screens/main_menu_gui.h"

namespace quor {
namespace {

class ArchiveJourney : public test::MarkerlessTest {
protected:
    // Looks the main camera up on each call, so it also holds after a restart. The scene must have
    // a main camera, since the result is not checked.
    const Transform& Eye() const { return Camera::Main(app->scene())->transform(); }

    // Two fingers, 100 pixels to either side of the screen's middle, each moved by its own offset.
    void MoveTwoFingers(Vector2 left, Vector2 right) {
        constexpr int kSteps = 10;
        // Twelve frames: step 0 puts the fingers down, steps 1 to 10 move them and step 11 lifts
        // them. With an offset of -30, the left finger goes from x 170 to 140 by 3 pixels a step.
        for (int step = 0; step <= kSteps + 1; ++step) {
            const auto phase = step == 0       ? TouchPhase::Began
                               : step > kSteps ? TouchPhase::Ended
                                               : TouchPhase::Moved;
            // Capped at 1, so the fingers lift where the last move left them. Without the cast to
            // float, the integer division would give 0 up to step 9.
            const float share = float(std::min(step, kSteps)) / kSteps;
            app->Touch(0, phase, Vector2(170, 480) + left * share);
            app->Touch(1, phase, Vector2(370, 480) + right * share);
            app->Wait(1.0 / 60);
        }
        Settle();
    }

    // Gives 0 while no item of that name can be tapped, so a test can poll it as the list is built
    // and its pictures arrive.
    int ThumbnailWidthOf(const std::string& name) const {
        for (const auto* item :
             ui().archiveGUI->contentList->GetComponentsInChildren<ContentEntryListItem>()) {
            if (item->nameLabel->GetText() == name && item->button->interactable)
                return item->icon->sprite.texture->Width();
        }
        return 0;
    }
};

TEST_F(ArchiveJourney, FromTheMainMenuToAModelThatIsOrbitedPannedAndZoomed) {
    StartMain();
    OpenArchive();
    EXPECT_TRUE(app->Shows("Models"));
    Play("Lighthouse");
    Shot("lighthouse");
    ASSERT_TRUE(IsActive("Lighthouse"));

    const float yaw = Eye().EulerAngles().y;
    // Either direction of turning is accepted, but it must exceed ten degrees.
    Drag({150, 500}, {400, 500});
    EXPECT_GT(std::abs(Eye().EulerAngles().y - yaw), 10);

    const float distance = Eye().LocalPosition().z;
    // The fingers go from 200 to 260 pixels apart, and the camera must come at least 5 percent
    // nearer. The sizes are compared without their sign, since z may be negative.
    MoveTwoFingers({-30, 0}, {30, 0});
    EXPECT_LT(std::abs(Eye().LocalPosition().z), std::abs(distance) * 0.95f);

    const Vector2 before = *app->Find("Lighthouse").screen;
    // Equal offsets keep the fingers 200 pixels apart, so this is a pan and not a pinch. The model
    // has to follow by more than 50 of the 150 pixels.
    MoveTwoFingers({0, 150}, {0, 150});
    EXPECT_GT(app->Find("Lighthouse").screen->y, before.y + 50);

    app->Tap("focusButton");
    app->Wait(1.2);
    // The pinch changed this distance, so getting it back shows that focusing undoes the zoom.
    EXPECT_NEAR(Eye().LocalPosition().z, distance, 1e-3);

    app->Tap("backButton");
    app->RunUntil([&] { return ThumbnailWidthOf("Lighthouse") == 256; }, "the model's own picture");
    EXPECT_FALSE(IsActive("Lighthouse"));
}

TEST_F(ArchiveJourney, InGermanAndAgainWithoutANetwork) {
    StartMain();
    Navigate("languageButton");
    app->Tap("DE");
    app->Until("Sprache");
    GoBack();
    OpenArchive();
    OpenContextMenu("Orrery");
    app->Tap("Öffnen");
    app->RunUntil([&] { return IsActive("Orrery"); }, "the model");

    // The second start has no network. The language and the Orrery, opened above, must come from
    // what the app kept; the Lighthouse was not opened in this test and can only report the
    // missing connection.
    options.network = NetworkReachability::NotReachable;
    StartMain();
    OpenArchive();
    app->Until("Archiv");
    Play("Orrery");
    EXPECT_TRUE(IsActive("Orrery"));
    GoBack();
    app->Tap("Lighthouse");
    app->Until("Keine Internetverbindung");
    app->Tap("Schließen");
    EXPECT_EQ(ui().CurrentState(), GUIState::ARCHIVE_GUI);
}

TEST_F(ArchiveJourney, ADamagedModelIsToldAndClosingTheMessageLeadsBackToTheArchive) {
    // Only the first 2000 bytes are served, so the download itself succeeds and the failure comes
    // when the model is loaded.
    cms.Put("files/lighthouse.glb", ReadFile("demo/files/lighthouse.glb")->substr(0, 2000));
    StartMain();
    OpenArchive();
    for (const bool byBackKey : {false, true}) {
        // Otherwise the error logged in the first round would satisfy the check of the second.
        log.Clear();
        app->Tap("Lighthouse");
        app->Until("Loading failed");
        EXPECT_TRUE(app->Shows("The project's content could not be loaded"));
        EXPECT_FALSE(app->Shows("Loading Asset"));
        EXPECT_FALSE(IsActive("BusyPanel"));
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Could not load the model bundle")));
        if (byBackKey) {
            GoBack();
        } else {
            Shot("loading-error");
            app->Tap("Close");
            Settle();
        }
        EXPECT_EQ(ui().CurrentState(), GUIState::ARCHIVE_GUI);
        EXPECT_TRUE(app->Shows("Models"));
    }
    // An intact model must still open after two failures.
    Play("Orrery");
    EXPECT_TRUE(IsActive("Orrery"));
}

// Opening the archive starts a data update, which goes on after the user has left. Here it ends while a
// finger is down on the main menu's archive button, and the finger lifts in the next frame. The archive
// that this opens again builds its list at once, since the update is recent.
TEST_F(ArchiveJourney, AnUpdateThatEndsAfterTheUserLeftLetsATapOnTheMainMenuThrough) {
    constexpr const char* kEntryList = "/contents/contententries?";
    StartMain();
    cms.Stall(kEntryList);
    app->Tap("archiveButton");
    // Leaving before the request is out would not test an update that is still under way.
    app->RunUntil([&] { return !cms.Requests(kEntryList).empty(); }, "the request for the entry list");
    GoBack();
    ASSERT_EQ(ui().CurrentState(), GUIState::MAIN_MENU_GUI);

    // Found before the finger goes down, so that press and lift hit the same point. It is empty if
    // the button cannot be touched, and then the test must stop, as the point is dereferenced
    // below.
    const std::optional<Vector2> point = TapPointOf(ui().mainMenuGUI->archiveButton->gameObject());
    ASSERT_TRUE(point) << "The archive button takes no touch";
    app->Touch(0, TouchPhase::Began, *point);
    app->Wait(1.0 / 60);
    // Lets the held answer through while the finger is still down.
    cms.Heal();
    app->RunUntil([&] { return root().quorClientHandler->dataInitialized; }, "the end of the update");
    EXPECT_FALSE(IsActive("BusyPanel")) << "The busy panel covers the main menu";
    EXPECT_EQ(ui().archiveGUI->contentList->ChildCount(), 0u) << "The archive that was left has a list";

    app->Touch(0, TouchPhase::Ended, *point);
    app->Wait(1.0 / 60);
    ASSERT_EQ(ui().CurrentState(), GUIState::ARCHIVE_GUI) << "The tap on the archive button was lost";
    app->Until("Lighthouse");
}

TEST_F(ArchiveJourney, WithoutAReadableConfigurationTheMenusWorkAndContentModesSaySo) {
    // Has to be in place before the start, when the configuration is read.
    WriteFileAtomically(dataFolder / "projectConfig.json", "not a configuration");
    Start(kMainScene);
    app->UntilLog("QuorClientHandler: Could not load projectConfig!");
    // Going through both modes also shows that closing the first message leaves the menu usable
    // for the next tap.
    for (const char* mode : {"archiveButton", "markerScannerButton"}) {
        app->Tap(mode);
        app->Until("Loading failed");
        app->Tap("Close");
        Settle();
        EXPECT_EQ(ui().CurrentState(), GUIState::MAIN_MENU_GUI);
    }
    Navigate("helpButton");
    app->Until("Scanning a marker");
    GoBack();
    EXPECT_TRUE(IsActive("MainMenuGUI"));
}

}  // namespace
}  // namespace quor
