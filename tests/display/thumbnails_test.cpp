/*
 * Checks which picture the thumbnail generator returns for an entry: one from the CMS, a fixed
 * sprite for its type, or a screenshot of its content. Entries are put into the demo CMS and
 * fetched as listed or downloaded, since the same entry can give different pictures in the two
 * states. Screenshots must come out right while the display shows another model and several
 * requests wait at once.
 */
#include "display/thumbnails/thumbnail_generator.h"
#include "display/thumbnails/thumbnail_generator_service.h"
#include "display_test.h"
#include "platform/core/errors.h"
#include "platform/device/image_codec.h"

namespace quor::test {
namespace {

class ThumbnailsTest : public DisplayTest {
protected:
    Sprite ThumbnailOf(const ContentEntryPtr& entry) {
        return Await(thumbnails.generator.GetThumbnail(entry));
    }
    // The type also names the entry, so Downloaded("PDF") later finds what was put here as a PDF.
    void PutMedia(const std::string& type, const std::string& file) {
        cms.Put("entries/" + type + ".json",
                fmt::format(R"({{"assetPacks": [{{"type": "{}", "file": "{}"}}]}})", type, file));
    }

    ThumbnailGeneratorService& service =
        Require(thumbnails.generator.gameObject().GetComponent<ThumbnailGeneratorService>());
};

TEST_F(ThumbnailsTest, ChoosesTheCmsPictureElseOneForTheType) {
    PutMedia("VIDEO", "orbits.mp4");
    PutMedia("PDF", "night-sky-guide.pdf");
    PutMedia("AUDIO", "lullaby.mp3");
    // An audio file under the image type cannot be decoded, which leads to the default sprite
    // below.
    PutMedia("IMAGE", "lullaby.mp3");
    // The first 100 bytes of a bundle make its load fail; the error is logged and the entry still
    // gets a sprite.
    PutModel("cut", PanelBundle().substr(0, 100));
    // Stops here if a sprite is missing, because comparing two empty sprites below would pass
    // without proving anything.
    ASSERT_TRUE(service.defaultSprite && service.videoSprite && service.pdfSprite);

    EXPECT_EQ(ThumbnailOf(Listed("orbits")), service.defaultSprite);
    EXPECT_EQ(ThumbnailOf(Downloaded("orbits")).rect.size, Vector2(256));
    EXPECT_EQ(ThumbnailOf(Downloaded("VIDEO")), service.videoSprite);
    EXPECT_EQ(ThumbnailOf(Downloaded("PDF")), service.pdfSprite);
    EXPECT_EQ(ThumbnailOf(Downloaded("AUDIO")), service.defaultSprite);
    EXPECT_EQ(ThumbnailOf(Downloaded("IMAGE")), service.defaultSprite);
    EXPECT_EQ(ThumbnailOf(Downloaded("cut")), service.defaultSprite);
    EXPECT_TRUE(log.Contains("truncated"));
}

TEST_F(ThumbnailsTest, ScreenshotsShowTheirOwnContentAloneAndAreTakenOnce) {
    PutModel("red", PanelBundle());
    PutModel("green", PanelBundle("0,1,0"));
    // The large white model stays on the display, so white in a thumbnail would mean that foreign
    // content got into it.
    PutModel("white", PanelBundle("1,1,1"), R"("scaling": 5,)");
    cms.Put("files/blue.png",
            device.Get<ImageCodec>().EncodePng(Texture(40, 10, Color::Rgb(0x0000FF)).Pixels()));
    PutMedia("IMAGE", "blue.png");
    Show("white");
    const Bitmap before = Shot();

    const std::pair<ContentEntryPtr, std::uint32_t> cases[] = {
        {Downloaded("red"), 0xFF0000}, {Downloaded("IMAGE"), 0x0000FF}, {Downloaded("green"), 0x00FF00}};
    std::vector<Task<Sprite>> requests;
    // All three requests start before any is awaited, so they compete for the same generator.
    for (const auto& [entry, color] : cases) requests.push_back(thumbnails.generator.GetThumbnail(entry));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // Also stops as soon as the visible screen changes: taking a screenshot must not disturb
        // what the user sees.
        RunUntil([&] { return Shot().pixels != before.pixels || requests[i].IsDone(); });
        const Sprite sprite = requests[i].Get();
        EXPECT_EQ(sprite.rect.size, Vector2(256));
        EXPECT_TRUE(Shows(sprite.texture->Pixels(), {128, 128}, Color::Rgb(cases[i].second)));
        EXPECT_FALSE(Shows(sprite.texture->Pixels(), {128, 5}, Color::White()));
        // Asking again must return the very same sprite instead of a new screenshot.
        EXPECT_EQ(ThumbnailOf(cases[i].first), sprite);
    }
}

TEST_F(ThumbnailsTest, TheDemoModelsFitTheirPictures) {
    for (const std::string id : {"lighthouse", "windmill", "clownfish", "orrery", "rocket", "toy-car"}) {
        const Bitmap picture = ThumbnailOf(Downloaded(id)).texture->Pixels();
        KeepPicture(picture, "thumbnail-" + id);
        ASSERT_EQ(picture.width, 256) << id;
        // The middle of the last row must match that of the first, so the model touches neither
        // edge and background shows at both.
        EXPECT_TRUE(Shows(picture, {128, 255}, PixelAt(picture, {128, 0}))) << id;
    }
}

}  // namespace
}  // namespace quor::test
