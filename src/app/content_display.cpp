/*
 * Assembles the object that shows a content entry: the display component, its messaging, one
 * template for each kind of media, and the parents under which their instances are put. The
 * placement decides only where the parents for images, videos and documents lie: on canvases in
 * the world or in boxes on a screen canvas. The parents for models and for described UIs are the
 * same either way.
 */
#include "app/content_display.h"

#include "behaviour/behaviour_messaging_system.h"
#include "display/content_entry_display.h"
#include "display/media/media_templates.h"
#include "display/models/go_spawner.h"
#include "display/roaming/ar_view_touch_controller.h"
#include "platform/widgets/canvas.h"
#include "ui/panels/kit.h"

namespace quor {
namespace {

using namespace kit;
using namespace theme;

// Under the canvases that content brings along.
constexpr int kMediaOrder = -1;
// Halfway between upright and flat, so that it can be read from the front and from above.
constexpr float kLean = 45;

// One unit wide; its middle is above the origin and its foot on the ground.
Node WorldCanvas(GameObject& parent, std::string name, float height) {
    GameObject& canvas = parent.CreateChild(std::move(name));
    canvas.AddComponent<Canvas>(RenderMode::WorldSpace)
        .rectTransform()
        .SetSizeDelta({kReferenceSize.x, height});
    // The canvas is laid out kReferenceSize.x wide, so this scale makes it one unit wide and
    // shrinks `height` by the same factor.
    canvas.transform().SetLocalScale(Vector3(1 / kReferenceSize.x));
    canvas.transform().SetLocalEulerAngles({kLean, 0, 0});
    // Leaning lowers the middle: half the height times the cosine of the lean. A square canvas is
    // one unit high, so its middle goes to 0.5 * 0.707 = 0.35, and its lower edge touches y = 0.
    canvas.transform().SetLocalPosition(
        {0, height / 2 / kReferenceSize.x * std::cos(glm::radians(kLean)), 0});
    return canvas;
}

// Images and videos share one square canvas, while documents get their own, half as high again.
// The touch controller goes on the display's object, the common parent of both.
void PlaceMediaInWorld(ContentEntryDisplay& display) {
    GameObject& object = display.gameObject();
    const Node pictures = WorldCanvas(object, "Pictures", kReferenceSize.x);
    Box(pictures).As("imageSpawnParent", display.imageSpawnParent);
    Box(pictures).As("videoSpawnParent", display.videoSpawnParent);
    Box(WorldCanvas(object, "Documents", kReferenceSize.x * 1.5f))
        .As("pdfSpawnParent", display.pdfSpawnParent);
    object.AddComponent<ARViewTouchController>();
}

// Images and videos leave the height of a bar free above and below. Documents leave it only at the
// top and run down to the lower edge, with a small margin at the sides.
void PlaceMediaOnScreen(ContentEntryDisplay& display, Node screen) {
    const Insets betweenBars{0, kAppBarHeight};
    Box(screen).Fill(betweenBars).As("imageSpawnParent", display.imageSpawnParent);
    Box(screen).Fill(betweenBars).As("videoSpawnParent", display.videoSpawnParent);
    Box(screen).Fill({kSpaceS, kAppBarHeight, kSpaceS, 0}).As("pdfSpawnParent", display.pdfSpawnParent);
}

}  // namespace

ContentEntryDisplay& BuildContentDisplay(GameObject& viewer, MediaPlacement placement) {
    GameObject& object = viewer.CreateChild("ContentEntryDisplay");
    auto& display = object.AddComponent<ContentEntryDisplay>();
    display.behaviourContainer = object.AddComponent<BehaviourContainer>();
    display.messagingSystem = object.AddComponent<BehaviourMessagingSystem>();

    // The templates are functions that furnish an object handed to them, so nothing of a view is
    // built until one is called.
    display.assetBundleViewPrefab = [](GameObject& root) { root.AddComponent<GOSpawner>(); };
    display.imageViewPrefab = BuildImageView;
    display.videoViewPrefab = BuildVideoView;
    display.audioViewPrefab = BuildAudioView;
    display.pdfViewPrefab = BuildPdfView;

    display.assetBundleSpawnParent = object.CreateChild("assetBundleSpawnParent");
    // Made for both placements, since the described UIs need it even when the media are in the
    // world.
    const Node screen = ScreenCanvas(viewer.CreateChild("ScreenContent"), kMediaOrder);
    placement == MediaPlacement::InWorld ? PlaceMediaInWorld(display) : PlaceMediaOnScreen(display, screen);
    // Added after the media boxes, so that described UIs lie in front of media on the same canvas.
    Box(screen).As("uiSpawnParent", display.uiSpawnParent);
    return display;
}

}  // namespace quor
