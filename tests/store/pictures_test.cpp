/*
 * Follows thumbnails, group images, screenshots and marker images from their source to a file in
 * the project folder and back to a texture. Thumbnails and group images come from the CMS after an
 * update has brought the records that name them. Screenshots are handed to the store by the app,
 * and a marker image is decoded from its own data URI.
 */
#include "store/store_test.h"

namespace quor::test {
namespace {

using Pictures = StoreTest;

TEST_F(Pictures, AThumbnailIsFetchedOnlyWhenItIsNotCurrent) {
    Await(store().UpdateData());
    const auto thumbnail = [&] { return Await(store().GetContentEntryThumbnail(Entry("fox"))); };
    EXPECT_EQ(Await(store().GetContentEntryThumbnail(Entry("owl"))), nullptr);
    EXPECT_EQ(thumbnail()->Width(), 4);
    EXPECT_EQ(thumbnail()->Width(), 4);
    EXPECT_EQ(cms.Requests("/thumbnail").size(), 1u);
    EXPECT_EQ(Await(store().GetContentEntryGroupImage(store().GetAllContentEntryGroups()[0]))->Width(), 4);
    EXPECT_THAT(FilesIn("CEGThumbnails"), ElementsAre("animals.cegthumbnail"));

    // The record now announces other bytes under the same name. While fetching them fails, the old
    // thumbnail still serves; once they arrive they cannot be decoded, and the result is null.
    cms.Put("files/small.png", "no picture");
    Await(store().UpdateData());
    cms.Fail("/thumbnail");
    EXPECT_EQ(thumbnail()->Width(), 4);
    cms.Heal();
    EXPECT_EQ(thumbnail(), nullptr);
}

TEST_F(Pictures, AScreenshotIsKeptUntilItIsDeleted) {
    ContentEntry entry;
    entry._id = "e";
    Plant("Screenshots/e.screenshot", "damaged");
    EXPECT_FALSE(store().GetContentEntryScreenShot(entry));
    // The damaged file must not block a new screenshot. The half-transparent red comes back with
    // alpha 255.
    store().StoreContentEntryScreenshot(entry, Texture(256, 128, {1, 0, 0, 0.5f}));
    const Sprite first = store().GetContentEntryScreenShot(entry);
    EXPECT_EQ(first.texture->Height(), 128);
    EXPECT_EQ(first.texture->Pixels().At(5, 5)[0], 255);
    EXPECT_EQ(first.texture->Pixels().At(5, 5)[3], 255);
    // Without alpha: eight bits a channel, colour type 2.
    EXPECT_EQ(ReadFile(PathOf("Screenshots/e.screenshot")).value().substr(24, 2), std::string("\x08\x02", 2));
    // A second screenshot does not replace the first: the same sprite is returned until
    // DeleteScreenshot.
    store().StoreContentEntryScreenshot(entry, Texture(8, 8));
    EXPECT_EQ(store().GetContentEntryScreenShot(entry), first);
    store().DeleteScreenshot(entry);
    EXPECT_FALSE(store().GetContentEntryScreenShot(entry));
}

TEST_F(Pictures, AnUnreadableMarkerImageGetsAStandIn) {
    // The text after the comma is not valid base64, yet a sprite is returned and a file is kept
    // under the marker's id.
    EXPECT_TRUE(store().GetMarkerImage({.image = "data:image/png;base64,!!", ._id = "m"}));
    EXPECT_THAT(FilesIn("Markers"), ElementsAre("m.marker"));
}

}  // namespace
}  // namespace quor::test
