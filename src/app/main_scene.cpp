/*
 * Builds the main scene around one HelloARCore object, whose fields receive what the builders
 * return. The order matters: the root exists first, the interface comes before the features that
 * hang on its widgets, and the palette is applied once all of them are there.
 */
#include "app/main_scene.h"

#include "app/features/features.h"
#include "app/main_interface.h"
#include "app/palette.h"
#include "app/roaming_viewer.h"
#include "app/thumbnail_rig.h"
#include "app/tracking_modes.h"
#include "config/quor_client_handler.h"
#include "display/roaming/roamview.h"
#include "display/roaming/roamview_cam_controller.h"
#include "display/thumbnails/thumbnail_generator.h"
#include "display/thumbnails/thumbnail_generator_camera.h"
#include "platform/ar/ar_camera.h"
#include "platform/ar/ar_session.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "scene/hello_ar_core.h"
#include "scene/rendering_adapter.h"
#include "store/archive_service.h"
#include "ui/panels/theme.h"
#include "ui/screens/archive/archive.h"

namespace quor {
namespace {

QuorClientHandler& BuildClientHandler(Scene& scene, const Options& options) {
    auto& handler = scene.CreateObject("QuorClientHandler").AddComponent<QuorClientHandler>();
    handler.devMode = options.dev;
    // Without the option the handler keeps its own default.
    if (options.preload) handler.cacheConfig = QuorClientHandler::CacheConiguration::PRELOAD_DATA_AND_ASSETS;
    return handler;
}

// Behind the menus: it shows the background colour and nothing of the world.
Camera& BuildDefaultCamera(Scene& scene) {
    GameObject& object = scene.CreateObject("DefaultCamera");
    auto& camera = object.AddComponent<Camera>();
    camera.backgroundColor = theme::kBackground;
    // The subject is the camera's own object, which carries nothing but the camera, so there is
    // nothing to draw over the background.
    camera.subject = object;
    return camera;
}

ArCamera& BuildArCamera(Scene& scene) {
    GameObject& session = scene.CreateObject("ARSession");
    session.AddComponent<ArSession>();
    session.AddComponent<RenderingAdapter>();

    GameObject& object = scene.CreateObject("ARCamera");
    // Switched off before the components are added, so they join an inactive object. The AR view
    // needs it activated first.
    object.SetActive(false);
    object.AddComponent<Camera>().backgroundColor = theme::kBackground;
    return object.AddComponent<ArCamera>();
}

Archive& BuildArchive(Scene& scene) {
    GameObject& object = scene.CreateObject("Archive");
    object.AddComponent<ArchiveService>();
    return object.AddComponent<Archive>();
}

}  // namespace

void BuildMainScene(Scene& scene, const Options& options) {
    auto& root = scene.CreateObject("HelloARCore").AddComponent<HelloARCore>();
    root.quorClientHandler = BuildClientHandler(scene, options);
    root.defaultCamera = BuildDefaultCamera(scene);
    root.arCamera = BuildArCamera(scene);

    const ThumbnailRig thumbnails = BuildThumbnailRig(scene);
    root.thumbnailGenerator = thumbnails.generator;
    root.thumbnailGeneratorCamera = thumbnails.camera;

    // The root keeps the view and its camera controller; the turntable goes to the features
    // further down.
    const RoamingViewer roaming = BuildRoamingViewer(scene);
    root.roamview = roaming.roamview;
    root.roamviewCamController = roaming.camera;

    root.archive = BuildArchive(scene);
    // Gets the whole root, so it follows the assignments of the cameras, the viewer and the
    // archive.
    BuildTrackingModes(root);
    UIController& ui = BuildMainInterface(scene, options);
    // Subscribes to root.quorClientHandler, which must be set by now, and reads the screens and
    // the side menu from `ui`.
    root.featureService = BuildFeatures(root, ui, roaming.turntable, options);
    ApplyPalette(scene);
}

}  // namespace quor
