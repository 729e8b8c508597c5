/*
 * Starts the app under different conditions and checks the state it ends in: which cameras are on,
 * which panels show and what was logged. Some cases start several times in one test, because
 * preferences and stored files outlast a start and shape the next one. Others hold back a download
 * or switch off an object to catch the start-up halfway.
 */
#include <filesystem>

#include "app/main_scene.h"
#include "config/quor_client_handler.h"
#include "platform/ar/ar_session.h"
#include "platform/core/files.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "support/journey/markerless_test.h"

namespace quor {
namespace {

using StartUp = test::MarkerlessTest;
using StartUpWithMarkers = test::MainSceneTest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Comparing the whole list, not just looking for a name, also catches a second camera that was
// left on.
std::vector<std::string> ActiveCameras(Scene& scene) {
    std::vector<std::string> names;
    for (const Camera* camera : scene.FindObjectsOfType<Camera>()) names.push_back(camera->gameObject().name);
    return names;
}

TEST_F(StartUp, EndsInTheMainMenuWithTheDefaultCameraAndAllModesOff) {
    StartMain();
    Settle();
    EXPECT_TRUE(app->Shows("Project: " + cms.Config().projectId));
    EXPECT_THAT(ActiveCameras(app->scene()), ElementsAre("DefaultCamera"));
    for (const char* off : {"/Archive", "/Roamview", "welcomePanel", "Tlog", "BusyPanel", "SideMenuPanel"})
        EXPECT_FALSE(IsActive(off)) << off;
}

// As on a full or read-only disk: the datasets of the earlier start are what the scanner has.
TEST_F(StartUpWithMarkers, ADatasetThatCannotBeStoredIsLoggedAndTheStartUpGoesOn) {
    // The first start creates the project folder. A plain file then takes the place of the
    // datasets folder, so the second start cannot write into it.
    StartMain();
    const std::string datasets = root().quorClientHandler->ProjectFolderPath() + "Datasets";
    std::filesystem::remove_all(datasets);
    WriteFileAtomically(datasets, "in the way");
    // Drops the messages of the first start, so the error below must come from the second.
    log.Clear();

    StartMain();
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("Datasets")));
    Settle();
    EXPECT_TRUE(app->Shows("Project: " + cms.Config().projectId));
    EXPECT_THAT(ActiveCameras(app->scene()), ElementsAre("DefaultCamera"));
}

TEST_F(StartUp, WelcomesOnceAfterANewProject) {
    options.trialCms = "https://cms.example";
    StartMain();
    // These preferences stand for a new project that was chosen in an earlier run; the next start
    // reads them.
    app->engine().preferences.SetInt("welcome", 1);
    app->engine().preferences.SetString("projectHost", "https://new.example");
    StartMain();
    app->Until("https://new.example");
    app->Tap("openCMSButton");
    app->Tap("welcomeCloseButton");
    app->Tap("trialMarkersLinkButton");
    EXPECT_THAT(app->Opened(),
                ElementsAre("https://cms.example/vistrel/cms", "https://cms.example/vistrel/cms/trial"));

    // The host is still stored, but the welcome has been used up by the start before.
    StartMain();
    EXPECT_FALSE(IsActive("welcomePanel"));
}

TEST_F(StartUp, LeavesTheCameraToAModeThatWasEnteredDuringTheDatasetDownload) {
    cms.Stall("/datasetmarkers");
    // The start-up cannot finish while the download hangs, so the scene is started without waiting
    // for it and the mode is entered before initialized is set.
    Start(kMainScene);
    ui().SwitchGUI(GUIState::MARKER_SCANNER_GUI);
    ASSERT_FALSE(root().initialized);
    cms.Heal();
    app->RunUntil([&] { return root().initialized; }, "the start-up");
    // The end of the start-up would otherwise switch to DefaultCamera and take the picture from
    // the scanner.
    EXPECT_THAT(ActiveCameras(app->scene()), ElementsAre("ARCamera"));
}

TEST_F(StartUp, StopsTheTrackersOnlyOnceTheArCameraIsOff) {
    options.camera = "demo/files/marker-orbit.jpg";
    StartMain();
    const DeviceTracker& tracker = *ArSession::Of(app->scene()).PositionalDeviceTracker();
    root().ActivateMarkerScanner();
    // After this first switch the tracker still runs. The second finds the default camera already
    // chosen and stops it, so a caller has to switch twice.
    root().SwitchCam(CameraTypes::DEFAULT_CAMERA);
    EXPECT_TRUE(tracker.IsRunning());
    root().SwitchCam(CameraTypes::DEFAULT_CAMERA);
    EXPECT_FALSE(tracker.IsRunning());
}

TEST_F(StartUp, DoesNothingWithoutAController) {
    // Registers the main scene under the name of the intro scene and turns the controller off
    // while building, before any object of the scene has run a frame.
    app = std::make_unique<drive::Driver>(options, [](Engine& engine, const Options& chosen) {
        engine.AddScene(kIntroScene, [&chosen](Scene& scene) {
            BuildMainScene(scene, chosen);
            scene.Find("/UIController")->SetActive(false);
        });
    });
    app->UntilLog("HelloARCore: Could not find UIController!");
    EXPECT_FALSE(root().quorClientHandler->IsInitialized());
}

}  // namespace
}  // namespace quor
