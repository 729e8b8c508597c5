/*
 * Sets up the objects that make thumbnails: a generator with its service and packaged pictures,
 * and a camera that looks at a stage of its own. The stage holds a spawner for models and a canvas
 * for images, and the rig keeps handles to both. The camera's object stays switched off here, so
 * whoever uses the rig has to turn it on.
 */
#include "app/thumbnail_rig.h"

#include "app/backdrop.h"
#include "display/media/image_view.h"
#include "display/media/media_templates.h"
#include "display/models/go_spawner.h"
#include "display/thumbnails/thumbnail_generator.h"
#include "display/thumbnails/thumbnail_generator_camera.h"
#include "display/thumbnails/thumbnail_generator_service.h"
#include "platform/core/files.h"
#include "platform/device/image_codec.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "ui/panels/theme.h"

namespace quor {
namespace {

// A file that cannot be read gives an empty sprite instead of an error, so the rig is built
// without it.
Sprite PackagedSprite(std::string_view name) {
    const Device& device = Engine::Current().device;
    const auto bytes = ReadFile(fmt::format("{}/thumbnails/{}.png", device.packagedDataPath, name));
    return bytes ? Sprite(std::make_shared<Texture>(device.Get<ImageCodec>().Decode(*bytes))) : Sprite();
}

ThumbnailGenerator& BuildGenerator(Scene& scene) {
    GameObject& object = scene.CreateObject("ThumbnailGenerator");
    auto& service = object.AddComponent<ThumbnailGeneratorService>();
    service.videoSprite = PackagedSprite("video");
    service.pdfSprite = PackagedSprite("pdf");
    service.defaultSprite = PackagedSprite("default");
    return object.AddComponent<ThumbnailGenerator>();
}

// The camera sees nothing but the stage, which is not part of the rig because the rig turns.
ThumbnailGeneratorCamera& BuildCamera(Scene& scene) {
    GameObject& stage = scene.CreateObject("ThumbnailStage");
    GameObject& object = scene.CreateObject("ThumbnailCamera");
    // Switched off before anything is added, so the camera created beneath it is off from the
    // start.
    object.SetActive(false);
    auto& rig = object.AddComponent<ThumbnailGeneratorCamera>();
    auto& camera = object.CreateChild("Camera").AddComponent<Camera>();
    // The rig has to exist by now, as its width and height set the size of the picture.
    camera.targetSize = Vector2(rig.width, rig.height);
    camera.fieldOfView = 30;
    camera.background = MakeBackdrop(theme::kOutline);
    camera.subject = stage;

    rig.goSpawner = stage.CreateChild("goSpawner").AddComponent<GOSpawner>();
    auto& canvas = stage.CreateChild("Canvas").AddComponent<Canvas>(RenderMode::ScreenSpaceCamera);
    // A canvas in this render mode is laid out for a camera, so it needs the one that takes the
    // thumbnail.
    canvas.camera = camera;
    GameObject& picture = canvas.gameObject().CreateChild("imageView");
    // This puts the ImageView on the object, so it must run before the component is fetched.
    BuildImageView(picture);
    rig.imageView = picture.GetComponent<ImageView>();
    rig.imageView->image->fit = ImageFit::Cover;
    return rig;
}

}  // namespace

ThumbnailRig BuildThumbnailRig(Scene& scene) {
    // Braces evaluate from left to right, so the generator is created before the camera.
    return {BuildGenerator(scene), BuildCamera(scene)};
}

}  // namespace quor
