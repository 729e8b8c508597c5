/*
 * Builds the app's viewer on an offscreen graphics context with real decoders, and gives tests the
 * steps to show an entry and photograph it. The device's services are installed first, then the
 * host and the viewers are built, then the two are connected and initialised. Start only begins a
 * load, Settle waits for it to report, and Show also waits for the camera, so that a following
 * Shot finds a still scene.
 */
#include "display_test.h"

#include "backends/gl/gl_graphics.h"
#include "backends/gl/offscreen_context.h"
#include "backends/gltf/gltf_loader.h"
#include "backends/media/ffmpeg_decoder.h"
#include "backends/pdf/poppler_renderer.h"
#include "backends/text/pango_text_shaper.h"
#include "behaviour/library/module_library.h"
#include "display/thumbnails/thumbnail_generator.h"
#include "display/thumbnails/thumbnail_generator_camera.h"
#include "platform/engine/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"

namespace quor::test {
namespace {

// Runs inside the constructor's initialiser list, because the viewers built after it need the
// services. The scene owns the returned host, so the reference lasts as long as the root object.
RecordingHost& SetUpDeviceAndHost(Device& device, Scene& scene) {
    RegisterModuleLibrary();
    device.packagedDataPath = "assets";
    device.Install<Graphics>(
        std::make_unique<GlGraphics>(std::make_shared<OffscreenContext>(), device.screen));
    device.Install<TextShaper>(std::make_unique<PangoTextShaper>());
    device.Install<MediaDecoder>(std::make_unique<FfmpegDecoder>(VideoPacing::WaitForPictures));
    device.Install<PdfRenderer>(std::make_unique<PopplerRenderer>());
    // Shares the codec that the device already holds, so one has to be installed before this
    // point.
    device.Install<ModelBundleLoader>(std::make_unique<GltfLoader>(device.Share<ImageCodec>()));
    GameObject& root = scene.CreateObject("Root");
    root.AddComponent<EventSystem>();
    return root.AddComponent<RecordingHost>();
}

}  // namespace

// Members are built in the order of their declaration, which this list relies on: host first for
// its side effects, and display last because it refers into viewer.
DisplayTest::DisplayTest()
    : CmsTest("demo"),
      host(SetUpDeviceAndHost(device, scene())),
      viewer(BuildRoamingViewer(scene())),
      thumbnails(BuildThumbnailRig(scene())),
      display(*viewer.roamview.contentEntryDisplay) {
    // The links and listeners are in place before the Init calls below receive the host.
    host.quorClientHandler = client;
    host.roamviewCamController = viewer.camera;
    host.thumbnailGeneratorCamera = thumbnails.camera;
    host.getBoundsEvent.Add([this](const Bounds&) { host.events.push_back("bounds"); });
    host.onContentLoadedEvent.Add([this](const std::string& id) { host.events.push_back("loaded " + id); });
    thumbnails.generator.Init(host);
    viewer.roamview.Init(host);
    viewer.camera.gameObject().SetActive(true);
}

void DisplayTest::PutModel(const std::string& id, std::string bundle, const std::string& entryKeys,
                           const std::string& packKeys) {
    cms.Put("files/" + id + ".glb", std::move(bundle));
    cms.Put(
        "entries/" + id + ".json",
        fmt::format(
            R"({{{} "assetPacks": [{{{} "type": "ASSETBUNDLE", "file": "{}.glb", "prefabPath": "Model"}}]}})",
            entryKeys, packKeys, id));
}

ContentEntryPtr DisplayTest::Listed(const std::string& id) {
    // Asks the CMS only when the entry is not stored yet, so a later change on the CMS does not
    // show up through this call.
    if (!Entry(id)) Await(store().DownloadAllContentEntries());
    return Entry(id);
}

ContentEntryPtr DisplayTest::Downloaded(const std::string& id) {
    Await(store().UpdateContentEntry(Listed(id)));
    // Looked up again rather than reusing the pointer from before the update.
    return Entry(id);
}

void DisplayTest::Start(const std::string& id) {
    host.currentContentEntry = std::make_shared<LoadedContentEntry>(LoadedContentEntry{Listed(id)});
    viewer.roamview.StartDisplaying();
}

void DisplayTest::Settle() {
    // The loop can be out of work for a moment before the display asks for more. A further 0.25
    // seconds gives it that chance, and if work turns up the wait starts over.
    do {
        RunUntil([&] { return engine.loop.PendingWork() == 0; });
        RunFor(0.25);
    } while (engine.loop.PendingWork() > 0);
}

void DisplayTest::Show(const std::string& id) {
    Start(id);
    Settle();
    RunUntil([&] { return !viewer.camera.IsResetting(); });
}

Bitmap DisplayTest::Shot(const std::string& name) {
    // Lets pending changes reach the scene before it is drawn.
    Frames();
    device.Get<Graphics>().DrawFrame(scene(), CollectDrawLists(scene()));
    Bitmap picture = device.Get<Graphics>().ReadFrame();
    if (!name.empty()) KeepPicture(picture, name);
    return picture;
}

std::vector<GameObject*> DisplayTest::Packs() const {
    std::vector<GameObject*> roots;
    // The roots are grouped by kind, not by the time they appeared: a model comes before an image
    // even if it was loaded later.
    for (const auto& parent : {display.assetBundleSpawnParent, display.imageSpawnParent,
                               display.videoSpawnParent, display.pdfSpawnParent, display.uiSpawnParent}) {
        for (GameObject* root : parent->Children()) roots.push_back(root);
    }
    return roots;
}

Transform& DisplayTest::Eye() const {
    return Camera::Main(scene())->transform();
}

}  // namespace quor::test
