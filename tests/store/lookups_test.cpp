/*
 * Looks up content entries by id, dataset target, marker target and location, and checks what
 * reaches the CMS, the store and the scanned marks in userSettings.json. The store starts empty,
 * so an entry is there once a lookup or an update has brought it. The last test measures the
 * distance formula by itself, without an engine.
 */
#include "backends/sensors/configured_location_service.h"
#include "platform/engine/game_object.h"
#include "store/geo_extension.h"
#include "store/geo_service.h"
#include "store/store_test.h"

namespace quor::test {
namespace {

using Lookups = StoreTest;

TEST_F(Lookups, ByIdAndByDatasetNameAskOnceAndMarkTheEntry) {
    // The second round has to be met from the store, so four lookups cost two requests.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Await(store().DownloadContentEntryById("fox"))->_id, "fox");
        EXPECT_EQ(Await(store().DownloadContentEntryByDatasetTargetName("tree top"))->_id, "owl");
    }
    EXPECT_EQ(cms.Requests().size(), 2u);
    EXPECT_EQ(Stored("userSettings.json"), R"({"scannedContentEntries":["fox","owl"]})");
    EXPECT_FALSE(Stored("contentEntry.json"));
}

TEST_F(Lookups, AMarkThatCannotBeStoredIsLoggedAndTheEntryFoundAllTheSame) {
    // This turns userSettings.json into a folder, so no file of that name can be written; the mark
    // still holds in memory.
    Plant("userSettings.json/in the way");
    EXPECT_EQ(Await(store().DownloadContentEntryById("fox"))->_id, "fox");
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("userSettings.json")));
    EXPECT_THAT(Ids(store().GetViewedContentEntries()), ElementsAre("fox"));
}

TEST_F(Lookups, ByCloudTargetAsksEveryTimeAndReplacesTheStoredEntry) {
    Await(store().GetContentEntryByMarkerTargetId("moon"));
    Await(store().DownloadContentEntryById("fox"));
    // The order below shows the replacement: the first lookup stored the owl ahead of the fox, and
    // this one puts the new copy at the end.
    const ContentEntryPtr owl = Await(store().GetContentEntryByMarkerTargetId("moon"));
    EXPECT_THAT(EntryIds(), ElementsAre("fox", "owl"));
    EXPECT_EQ(owl, Entry("owl"));
    EXPECT_EQ(owl->assetPacks[0]->assets[0]->file->persistenceFilename, "hoot.mp3");
}

TEST_F(Lookups, FindNothingForUnknownNamesAndEmptyAnswers) {
    for (const bool hollow : {false, true}) {
        // The second round answers with success but null entries, which must count as not found
        // and not be stored.
        if (hollow) cms.Answer("/", R"({"success": true, "contentEntry": null, "contententries": [null]})");
        EXPECT_EQ(Await(store().DownloadContentEntryById("x")), nullptr);
        EXPECT_EQ(Await(store().DownloadContentEntryByDatasetTargetName("x")), nullptr);
        EXPECT_EQ(Await(store().GetContentEntryByMarkerTargetId("x")), nullptr);
    }
    EXPECT_THAT(EntryIds(), IsEmpty());
    EXPECT_FALSE(Stored("userSettings.json"));
}

TEST_F(Lookups, WithTheMarkerListACloudTargetIsFoundLocally) {
    const auto withMarkers = [](QuorClientHandler& handler) { handler._downloadMarkers = true; };
    Restart(withMarkers);
    Await(store().UpdateData());
    Await(store().UpdateData());
    // After this restart the marker and its entry come from the stored files; the empty
    // "bytargetid" list below shows that the CMS was not asked.
    Restart(withMarkers);
    const MarkerPtr marker = store().GetMarkerByMarkerTargetId("moon");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->_entry, Entry("owl"));
    EXPECT_EQ(store().GetMarkerImage(*marker).texture->Width(), 4);
    EXPECT_EQ(store().GetRootAssetByMarkerId("moon")->_id, "hoot");
    EXPECT_THAT(store().GetHiddenMarkers(), ElementsAre(marker));
    EXPECT_EQ(Await(store().GetContentEntryByMarkerTargetId("moon")), Entry("owl"));
    // The owl is SHOW_SCANNED, so its marker counts as hidden until the lookup just before this
    // marks the entry.
    EXPECT_THAT(store().GetHiddenMarkers(), IsEmpty());
    EXPECT_THAT(cms.Requests("bytargetid"), IsEmpty());
}

TEST_F(Lookups, ByLocationStoresEntriesWithoutMarkingThem) {
    // The device stands 0.0005 degrees north of the fox, about 55.7 m. The first query, at 50.002,
    // is about 223 m away and finds nothing.
    device.Install<LocationService>(std::make_unique<ConfiguredLocationService>("50.0005,8"));
    auto& geo = scene().CreateObject("Scanner").AddComponent<GeoService>();
    geo.Initialize(store());
    geo.StartScanning();
    RunUntil([&] { return geo.IsRunning(); });
    EXPECT_THAT(Ids(Await(geo.DownloadEntries({50.002f, 8})).value()), IsEmpty());
    EXPECT_THAT(Ids(Await(geo.DownloadEntries(geo.Location())).value()), ElementsAre("fox"));
    EXPECT_THAT(EntryIds(), ElementsAre("fox"));
    EXPECT_FALSE(Stored("userSettings.json"));
    EXPECT_NEAR(geo.RefreshProgress({50, 8}), 55.7 / 20, 0.1);
}

TEST(GeoExtension, MeasuresAlongTheGreatCircle) {
    EXPECT_EQ(GeoExtension::Distance({48, 11}, {48, 11}), 0);
    EXPECT_NEAR(GeoExtension::Distance({48, 11}, {49, 11}), 111319, 2);
    // At 60 degrees a circle of latitude is half as long as the equator, so one degree east
    // measures half of 111319 m.
    EXPECT_NEAR(GeoExtension::Distance({60, 0}, {60, 1}), 55659, 2);
    // Opposite points lie half a circumference apart. Rounding matters most here, and a NaN would
    // fail EXPECT_NEAR too.
    for (float latitude = 0; latitude < 90; ++latitude)
        EXPECT_NEAR(GeoExtension::Distance({latitude, 0}, {-latitude, 180}), 20037508, 10000);
}

}  // namespace
}  // namespace quor::test
