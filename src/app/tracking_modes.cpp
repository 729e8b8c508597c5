#include "app/tracking_modes.h"

#include "app/content_display.h"
#include "app/marker_list.h"
#include "behaviour/triggers/multi_target_handler.h"
#include "config/quor_client_handler.h"
#include "display/content_entry_display.h"
#include "display/roaming/ar_view_touch_controller.h"
#include "platform/ar/anchor_input_listener.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas.h"
#include "scene/hello_ar_core.h"
#include "store/geo_service.h"
#include "tracking/dynamic_data_set_loader.h"
#include "tracking/groundplane_service.h"
#include "tracking/groundplane_tracker.h"
#include "tracking/location_scanner.h"
#include "tracking/marker_scanner.h"
#include "tracking/marker_service.h"
#include "tracking/marker_tracker.h"

namespace quor {
namespace {

// For a wall, content swings about a point this high above the marker, in marker widths. It then
// stands clear of the wall, at the lower edge of a marker of four by three.
constexpr float kHingeHeight = 0.375f;

// Hangs a canvas that leans on a table flat before the marker while markers are on a wall.
class FlatOnWall final : public Component {
    void OnAdded() override {
        tablePosition = transform().LocalPosition();
        tableRotation = transform().LocalRotation();
    }
    void LateUpdate() override {
        const bool onWall = MarkerTracker::IsWallMode();
        if (std::exchange(hangs, onWall) == onWall) return;
        transform().SetLocalPosition(onWall ? Vector3(0, kHingeHeight, kHingeHeight) : tablePosition);
        transform().SetLocalRotation(onWall ? FromEuler({}) : tableRotation);
    }

    Vector3 tablePosition;
    Quaternion tableRotation;
    bool hangs = false;
};

// All markers lie at the origin at the same scale, so the content root moves between them unchanged.
ImageTarget& BuildCloudTarget(Scene& scene) {
    GameObject& object = scene.CreateObject("CloudTarget");
    object.transform().SetLocalScale(Vector3(DynamicDataSetLoader::kTargetScale));
    return object.AddComponent<ImageTarget>();
}

MarkerTracker& BuildMarkerTracker(GameObject& contentRoot, GameObject& cloudTarget) {
    GameObject& hinge = contentRoot.CreateChild("tableWallToggleHelper");
    hinge.transform().SetLocalPosition({0, kHingeHeight, 0});
    GameObject& stage = hinge.CreateChild("Marker Stage");
    stage.transform().SetLocalPosition({0, -kHingeHeight, 0});

    auto& tracker = contentRoot.scene().CreateObject("MarkerTracker").AddComponent<MarkerTracker>();
    tracker.contentEntryDisplay = BuildContentDisplay(stage, MediaPlacement::InWorld);
    for (Canvas* canvas : tracker.contentEntryDisplay->gameObject().GetComponentsInChildren<Canvas>())
        canvas->gameObject().AddComponent<FlatOnWall>();
    tracker.tableWallToggleHelper = hinge;
    tracker.imageTarget = cloudTarget;
    return tracker;
}

MarkerScanner& BuildMarkerScanner(HelloARCore& root, GameObject& contentRoot, ImageTarget& cloudTarget) {
    GameObject& object = root.scene().CreateObject("MarkerScanner");
    auto& recognizer = object.AddComponent<CloudRecognizer>();
    recognizer.SetTargetSource(
        [client = root.quorClientHandler] { return DownloadMarkerList(client->ProjectConfig()); });

    auto& loader = object.AddComponent<DynamicDataSetLoader>();
    loader.ceDisplay = root.markerTracker->contentEntryDisplay;

    auto& service = object.AddComponent<MarkerService>();
    service.trackableBehaviour = cloudTarget;
    service.cloudRecoBehaviour = recognizer;
    service.dynamicDatasetLoader = loader;
    service.multiTargetHandler =
        root.scene().CreateObject("MultiTargetHandler").AddComponent<MultiTargetHandler>();

    auto& scanner = object.AddComponent<MarkerScanner>();
    scanner.ceDisplayRoot = contentRoot;
    scanner.cloudTarget = cloudTarget.gameObject();
    return scanner;
}

// The anchor is under the mode's object: while it is on, the ground and no marker places the camera.
GroundplaneTracker& BuildGroundplaneTracker(Scene& scene) {
    GameObject& object = scene.CreateObject("GroundplaneTracker");
    auto& anchor = object.CreateChild("Ground Anchor").AddComponent<Anchor>();
    object.AddComponent<GroundplaneService>().trackableBehaviour = anchor;

    auto& tracker = object.AddComponent<GroundplaneTracker>();
    tracker.configureTransform = anchor.gameObject().CreateChild("configureTransform");
    tracker.contentEntryDisplay = BuildContentDisplay(*tracker.configureTransform, MediaPlacement::InWorld);
    // Here a drag turns the content for good, so it must not also turn and swing back.
    tracker.contentEntryDisplay->gameObject().GetComponent<ARViewTouchController>()->SetEnabled(false);

    GameObject& finder = object.CreateChild("Plane Finder");
    tracker.planeFinder = finder.AddComponent<PlaneFinder>();
    tracker.planeFinder->anchor = anchor;
    tracker.anchorListener = finder.AddComponent<AnchorInputListener>();
    tracker.anchorListener->planeFinder = tracker.planeFinder;
    return tracker;
}

LocationScanner& BuildLocationScanner(Scene& scene) {
    GameObject& object = scene.CreateObject("LocationScanner");
    object.AddComponent<GeoService>();
    return object.AddComponent<LocationScanner>();
}

}  // namespace

void BuildTrackingModes(HelloARCore& root) {
    ImageTarget& cloudTarget = BuildCloudTarget(root.scene());
    GameObject& contentRoot = cloudTarget.gameObject().CreateChild("ceDisplayRoot");
    root.markerTracker = BuildMarkerTracker(contentRoot, cloudTarget.gameObject());
    root.markerScanner = BuildMarkerScanner(root, contentRoot, cloudTarget);
    root.groundplaneTracker = BuildGroundplaneTracker(root.scene());
    root.locationScanner = BuildLocationScanner(root.scene());
}

}  // namespace quor
