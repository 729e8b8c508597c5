/*
 * Renders a model or an image into a texture with the rig's own camera. Both kinds check the file,
 * switch the rig on, put the subject in place and render. A scope guard then clears the subject
 * and switches the rig off, even when something throws. A model is loaded on a worker before the
 * rig is touched at all.
 */
#include "display/thumbnails/thumbnail_generator_camera.h"

#include <filesystem>

#include "display/framing.h"
#include "display/game_object_extension.h"
#include "display/media/image_view.h"
#include "display/models/go_spawner.h"
#include "display/models/quor_one_file.h"
#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "platform/core/scope_exit.h"
#include "platform/engine/engine.h"
#include "platform/engine/graphics.h"
#include "platform/engine/model_bundle_loader.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"

namespace quor {
namespace {

constexpr float kMargin = 1.5f;
constexpr Vector3 kViewAngles{30, 30, 0};

// The overload with an error code does not throw, so a path that cannot be examined counts as
// missing.
bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

void ThumbnailGeneratorCamera::Awake() {
    cam = gameObject().GetComponentInChildren<Camera>();
    if (!cam) return LogError("{}: Could not find camera!", gameObject().name);
    // Read once here; a later change of width or height does not reach the camera.
    cam->targetSize = Vector2(width, height);
}

std::shared_ptr<Texture> ThumbnailGeneratorCamera::TakeScreenShotImage(const std::string& path) {
    if (!Exists(path)) return std::make_shared<Texture>(1, 1);
    gameObject().SetActive(true);
    imageView->gameObject().SetActive(true);
    const ScopeExit cleanUp([this] {
        imageView->CleanUp();
        gameObject().SetActive(false);
    });
    imageView->Show(path);
    if (!imageView->image->sprite) throw Error("Could not take a screenshot of " + path);
    // The canvas covers the camera's picture wherever that is; it only must lie between the clip planes.
    ClipAround(*cam, 1);
    return camToTexture();
}

Task<std::shared_ptr<Texture>> ThumbnailGeneratorCamera::TakeScreenShotAsset(std::string path) {
    if (!Exists(path)) co_return std::make_shared<Texture>(1, 1);
    const std::shared_ptr<QuorOneFile> file =
        co_await RunOnWorker([path, loader = Engine::Current().device.Share<ModelBundleLoader>()] {
            return QuorOneFile::Load(path, *loader);
        });
    // From here on nothing waits, so no other camera ever sees the model.
    gameObject().SetActive(true);
    // The image's canvas would cover the model.
    imageView->gameObject().SetActive(false);
    const ScopeExit cleanUp([this] {
        goSpawner->CleanUp();
        gameObject().SetActive(false);
    });
    // The picture is complete before the guard clears the model, because the operand is evaluated
    // before locals are destroyed.
    co_return TakeScreenShot(goSpawner->Spawn(*file));
}

std::shared_ptr<Texture> ThumbnailGeneratorCamera::TakeScreenShot(GameObject& object) {
    const Bounds bounds = GameObjectExtension::GetBoundsFiltered(object);
    // Needs an object that stood at the origin when it was measured: with its centre at (0, 2, 0)
    // it goes to (0, -2, 0).
    object.transform().SetPosition(-bounds.Center());
    FitCam(bounds);
    return camToTexture();
}

void ThumbnailGeneratorCamera::FitCam(const Bounds& bounds) {
    const float distance = FillingDistance(*cam, bounds) * kMargin;
    // Only the distance is set on the camera. The angles below turn the whole rig, which swings
    // the camera around the rig's origin and keeps it facing there.
    cam->transform().SetLocalPosition({0, 0, -distance});
    ClipAround(*cam, distance);
    transform().SetLocalEulerAngles(kViewAngles);
}

std::shared_ptr<Texture> ThumbnailGeneratorCamera::camToTexture() {
    // Draws from the whole scene, so the subject must be in place before the call.
    return std::make_shared<Texture>(
        Engine::Current().device.Get<Graphics>().Render(*cam, CollectDrawLists(scene())));
}

}  // namespace quor
