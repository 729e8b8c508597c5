/*
 * Checks the actions that load a picture, sound or film from an asset pack of the current content
 * entry. The fixture installs a real image codec, describes the packs in JSON and writes files to
 * the asset folder under the names that the packs give. Failures differ in effect: an unknown
 * picture pack is reported and the chain still goes on, while the missing file of a film stops it.
 */
#include <filesystem>

#include "action_test.h"
#include "backends/image/png_jpeg_codec.h"
#include "platform/core/files.h"
#include "platform/engine/texture.h"
#include "store/asset_service.h"
#include "store/quor_one_file_utils.h"

namespace quor::test {
namespace {

using namespace behaviour;

// The entry "entry" has the packs "picture", "sound" and "film", each with a stored file, and "lost",
// whose file is missing.
class AssetPackActionsTest : public ActionTest {
protected:
    AssetPackActionsTest() {
        device.Install<ImageCodec>(std::make_unique<PngJpegCodec>());
        client.assets =
            std::make_shared<AssetService>("http://127.0.0.1:9", "project", "key", false, dataFolder.Path());
        entry = FromJson<ContentEntryPtr>(R"({"_id": "entry", "assetPacks": [
            {"_id": "picture", "type": "IMAGE", "assets": [{"platform": "ANDROID", "language": "", "file": {"persistenceFilename": "picture.png"}}]},
            {"_id": "sound", "type": "AUDIO", "assets": [{"platform": "ANDROID", "language": "", "file": {"persistenceFilename": "sound.mp3"}}]},
            {"_id": "film", "type": "VIDEO", "assets": [{"platform": "ANDROID", "language": "", "file": {"persistenceFilename": "film.mp4"}}]},
            {"_id": "lost", "type": "VIDEO", "assets": [{"platform": "ANDROID", "language": "", "file": {"persistenceFilename": "lost.mp4"}}]}]})");
        const std::string folder = QuorOneFileUtils::AssetPath();
        std::filesystem::create_directories(folder);
        // The picture is decoded by the action, so it must be a real PNG; the sound and film only
        // have to exist and may hold any bytes.
        WriteFileAtomically(folder + "/picture.png", PngJpegCodec().EncodePng(Bitmap(512, 256)));
        for (const char* name : {"sound.mp3", "film.mp4"}) WriteFileAtomically(folder + "/" + name, "bytes");
    }
};

TEST_F(AssetPackActionsTest, APictureBecomesATextureAndSoundsAndFilmsGiveNothing) {
    EXPECT_TRUE(Do("LoadTextureFromImageAssetPack", {{"assetpack", "picture"}}));
    const auto texture = Pull("it", "texture").As<TextureReference>();
    ASSERT_TRUE(texture && texture->IsFromImageAssetPack());
    // The sides are unequal so that a swap of width and height would show.
    EXPECT_EQ(Vector2(texture->GetTexture()->Width(), texture->GetTexture()->Height()), Vector2(512, 256));
    EXPECT_TRUE(Do("LoadTextureFromImageAssetPack", {{"assetpack", "painting"}}));
    EXPECT_TRUE(Reported("No AssetPack with id painting found for content entry entry"));

    // Graphs play sounds and films by loading their packs; these only find that the file is there.
    for (const auto& [action, pack, output] : {std::tuple{"LoadSoundFromAudioAssetPack", "sound", "audio"},
                                               {"LoadVideoFromVideoAssetPack", "film", "video"}}) {
        EXPECT_TRUE(Do(action, {{"assetpack", pack}}));
        EXPECT_FALSE(Pull("it", output)) << action;
    }
    // The entry lists this pack but its file was never written, so the probe done must not run.
    EXPECT_FALSE(Do("LoadVideoFromVideoAssetPack", {{"assetpack", "lost"}}));
    EXPECT_EQ(FileLogCount("Could not read the file \"lost.mp4\" of asset pack lost"), 1);
}

}  // namespace
}  // namespace quor::test
