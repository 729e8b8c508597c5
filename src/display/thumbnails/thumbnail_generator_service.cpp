/*
 * Tries one source after another for an entry's picture and goes to the camera last. Requests
 * share that one camera through a flag, which those waiting test again each frame. A new
 * screenshot travels through the store: CreateScreenShot only puts it there and GetScreenShot
 * reads it back, so a failure shows as nothing stored and ends in the default sprite.
 */
#include "display/thumbnails/thumbnail_generator_service.h"

#include "config/quor_client_handler.h"
#include "display/thumbnails/thumbnail_generator_camera.h"
#include "platform/core/frame_loop.h"
#include "platform/core/scope_exit.h"
#include "store/quor_one_file_utils.h"

namespace quor {

void ThumbnailGeneratorService::Initialize(DisplayHost& root) {
    quorClientHandler = root.quorClientHandler;
    thumbnailGeneratorCamera = root.thumbnailGeneratorCamera;
}

AssetService& ThumbnailGeneratorService::Store() const {
    return quorClientHandler->AssetService();
}

Task<Sprite> ThumbnailGeneratorService::GetThumbnail(ContentEntryPtr contentEntry) {
    if (!co_await Store().IsFullyDownloadedAsync(contentEntry)) co_return defaultSprite;
    if (auto texture = co_await Store().GetContentEntryThumbnail(contentEntry))
        co_return Sprite(std::move(texture));

    const AssetPackPtr pack = AssetService::GetRootAssetPack(contentEntry);
    if (!pack) co_return defaultSprite;
    if (pack->type == AssetPackType::VIDEO) co_return videoSprite;
    if (pack->type == AssetPackType::PDF) co_return pdfSprite;
    if (pack->type != AssetPackType::ASSETBUNDLE && pack->type != AssetPackType::IMAGE)
        co_return defaultSprite;
    const Sprite screenshot = co_await GetScreenShot(std::move(contentEntry));
    co_return screenshot ? screenshot : defaultSprite;
}

Task<Sprite> ThumbnailGeneratorService::GetScreenShot(ContentEntryPtr contentEntry) {
    // A stored picture is returned without waiting for the camera.
    if (Sprite stored = Store().GetContentEntryScreenShot(*contentEntry)) co_return stored;

    // A list asks for all its pictures at once; they take turns, a frame or more each.
    while (cameraTaken) co_await NextFrame();
    // Nothing waits between the test and this line, so of the requests resumed in one frame only
    // the first gets through.
    cameraTaken = true;
    const ScopeExit release([this] { cameraTaken = false; });
    co_await NextFrame();
    try {
        // Looked up again, as another request for the same entry may have stored the picture
        // during the wait.
        if (!Store().GetContentEntryScreenShot(*contentEntry)) co_await CreateScreenShot(contentEntry);
    } catch (...) {
        // Goes no further, so one broken file costs its entry the picture but does not end the
        // caller's request.
        LogException();
    }
    co_return Store().GetContentEntryScreenShot(*contentEntry);
}

Task<> ThumbnailGeneratorService::CreateScreenShot(ContentEntryPtr contentEntry) {
    const AssetPackPtr pack = AssetService::GetRootAssetPack(contentEntry);
    const AssetPtr asset = Store().GetAsset(pack);
    if (!asset || !asset->file) co_return;
    const std::string path =
        QuorOneFileUtils::PathIn(QuorOneFileUtils::AssetPath(), asset->file->persistenceFilename);

    std::shared_ptr<Texture> picture;
    if (pack->type == AssetPackType::IMAGE) picture = thumbnailGeneratorCamera->TakeScreenShotImage(path);
    if (pack->type == AssetPackType::ASSETBUNDLE)
        picture = co_await thumbnailGeneratorCamera->TakeScreenShotAsset(path);
    // Still null for other pack types, and then nothing is stored.
    if (picture) Store().StoreContentEntryScreenshot(*contentEntry, *picture);
}

}  // namespace quor
