#include <filesystem>

#include "platform/core/completion.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/device/image_codec.h"
#include "platform/engine/engine.h"
#include "store/asset_service.h"
#include "store/file_routes.h"
#include "store/local_names.h"
#include "store/quor_one_file_utils.h"
#include "util/base64.h"

namespace quor {
namespace {

namespace fs = std::filesystem;
using namespace QuorOneFileUtils;

std::shared_ptr<ImageCodec> Codec() {
    return Engine::Current().device.Share<ImageCodec>();
}

// Empty for a missing or damaged file. Any thread.
Bitmap ReadPicture(const ImageCodec& codec, const std::string& path) {
    const auto bytes = ReadFile(path);
    try {
        if (bytes) return codec.Decode(*bytes);
    } catch (const Error& error) {
        LogWarning("Could not decode {}: {}", path, error.what());
    }
    return {};
}

std::shared_ptr<Texture> ToTexture(Bitmap picture) {
    if (picture.Empty()) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(picture));
    texture->wrapU = texture->wrapV = TextureWrap::Clamp;
    return texture;
}

void WritePng(const std::string& path, const Bitmap& picture, PngAlpha alpha = PngAlpha::Keep) {
    if (path.empty()) return;
    fs::create_directories(fs::path(path).parent_path());
    WriteFileAtomically(path, Codec()->EncodePng(picture, alpha));
}

// A list asks for many of these at once, so workers decode them.
Task<std::shared_ptr<Texture>> FetchTexture(std::string folder, std::string name, std::string md5hash,
                                            std::string url) {
    const std::string path = PathIn(folder, name);
    if (GetFileStatus(path, md5hash) != FileStatus::UP_TO_DATE)
        co_await DownloadFile(folder, name, url, nullptr);
    co_return ToTexture(co_await RunOnWorker([codec = Codec(), path] { return ReadPicture(*codec, path); }));
}

Sprite CachedSprite(std::unordered_map<std::string, Sprite>& cache, const std::string& id,
                    const std::string& path) {
    if (const auto cached = cache.find(id); cached != cache.end()) return cached->second;
    Sprite sprite(ToTexture(ReadPicture(*Codec(), path)));
    if (sprite) cache.emplace(id, sprite);
    return sprite;
}

}  // namespace

Task<std::shared_ptr<Texture>> AssetService::GetContentEntryThumbnail(ContentEntryPtr entry) {
    if (!entry || !entry->thumbnail) co_return nullptr;
    co_return co_await FetchTexture(ThumbnailPath(), ThumbnailName(*entry), entry->thumbnail->md5hash,
                                    Host() + AssetHelper::GetThumbnailRoute(*entry, apiKey));
}

Task<std::shared_ptr<Texture>> AssetService::GetContentEntryGroupImage(ContentEntryGroupPtr group) {
    if (!group || !group->image) co_return nullptr;
    co_return co_await FetchTexture(CEGThumbnailPath(), ImageName(*group), group->image->md5hash,
                                    Host() + AssetHelper::GetCEGroupImageRoute(*group, projectId, apiKey));
}

void AssetService::StoreContentEntryScreenshot(const ContentEntry& entry, const Texture& texture) const {
    WritePng(PathIn(ScreenshotPath(), ScreenshotName(entry)), texture.Pixels(), PngAlpha::Drop);
}

Sprite AssetService::GetContentEntryScreenShot(const ContentEntry& entry) {
    return CachedSprite(contentEntryScreenshots, entry._id, PathIn(ScreenshotPath(), ScreenshotName(entry)));
}

void AssetService::CreateMarkerImage(const Marker& marker) const {
    const std::string path = PathIn(MarkerPath(), ImageName(marker));
    if (path.empty() || fs::exists(path)) return;
    LogInfo("base64: {}", marker.image);
    Bitmap picture = Texture(8, 8).Pixels();  // stands in for one that cannot be read
    try {
        picture = Codec()->Decode(FromBase64(marker.ImageBase64()));
    } catch (const Error& error) {
        LogInfo("{}", error.what());
    }
    WritePng(path, picture);
}

Sprite AssetService::GetMarkerImage(const Marker& marker) {
    if (!markerSprites.contains(marker._id)) CreateMarkerImage(marker);
    return CachedSprite(markerSprites, marker._id, PathIn(MarkerPath(), ImageName(marker)));
}

}  // namespace quor
