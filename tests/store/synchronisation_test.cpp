/*
 * Drives updates of records, datasets and asset files against the CMS, and checks the project
 * folder after success, failure, restart and clean-up. UpdateData brings the records and datasets;
 * asset files follow through UpdateContentEntry or UpdateAllAssetFiles, which compare what is on
 * disk with what the records announce. Much of it guards against loss: bad answers, broken
 * downloads and odd names must leave existing files alone. The busy panel's recorded texts show
 * how far a run has come.
 */
#include "platform/core/text.h"
#include "store/quor_one_file_utils.h"
#include "store/store_test.h"

namespace quor::test {
namespace {

class Synchronisation : public StoreTest {
protected:
    // After an update, the fox's files are downloaded behind the busy panel, and the CMS holds the first of
    // them up halfway.
    Task<> DownloadFoxHeldHalfway() {
        Await(store().UpdateData());
        cms.Stall("/assets/body");
        // This is an ordinary function, not a coroutine, so on return the download really is under
        // way and held. The caller must call cms.Heal() before awaiting the task, or the wait runs
        // into its time limit.
        Task<> download = store().UpdateContentEntry(Entry("fox"), busyPanel->Hold(BlendMode::INSTANT));
        // The first file has 18 bytes, so "50.0 %" appears once 9 of them have arrived.
        RunUntil(
            [&] { return !busyPanel->progressTexts.empty() && busyPanel->progressTexts.back() == "50.0 %"; });
        return download;
    }
};

TEST_F(Synchronisation, TheFirstUpdateBringsRecordsAndDatasetsButNoAssets) {
    EXPECT_THAT(FilesIn(""), IsEmpty());
    Await(store().UpdateData(busyPanel->Hold(BlendMode::INSTANT)));
    EXPECT_THAT(EntryIds(), ElementsAre("fox", "owl"));
    EXPECT_THAT(Ids(store().GetAllContentEntryGroups()), ElementsAre("animals", "birds"));
    // Datasets lie in their own folder and so are missing from this list.
    EXPECT_THAT(FilesIn(""), ElementsAre("contentEntry.json", "contentEntryGroup.json", "marker.json"));
    // Without _downloadMarkers the marker list is stored empty.
    EXPECT_EQ(Stored("marker.json"), "[]");
    EXPECT_EQ(Stored("Datasets/set.dat"), "data");
    // The two downloads are the xml and the dat file of the one dataset.
    EXPECT_THAT(busyPanel->infoTexts, ElementsAre("Downloading 1 / 2", "Downloading 2 / 2"));
    EXPECT_THAT(FilesIn("Assets"), IsEmpty());

    Await(store().UpdateDataSets());
    // Just the xml path is reported, although the dat file is stored beside it.
    EXPECT_THAT(store().DatasetPaths(), ElementsAre(PathOf("Datasets/set.xml")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Synchronisation, OnlyAChangedFileIsFetchedAgain) {
    Await(store().UpdateData());
    const ContentEntryPtr fox = Entry("fox");
    EXPECT_FALSE(store().IsFullyDownloaded(fox));
    Await(store().UpdateContentEntry(fox));
    EXPECT_TRUE(store().IsFullyDownloaded(fox));
    EXPECT_THAT(FilesIn("Assets"), ElementsAre("bark.mp3", "body.asset"));

    // The new content makes the next update fetch the body again. The update after that finds it
    // current, which gives two requests for the body and a single one for the bark.
    cms.Put("files/fox.bin", "fox, second version");
    Await(store().UpdateContentEntry(fox));
    EXPECT_EQ(Stored("Assets/body.asset"), "fox, second version");
    Await(store().UpdateContentEntry(fox));
    EXPECT_EQ(cms.Requests("/fox/assets/body?apikey=empty-project-key&clientformat=unity").size(), 2u);
    EXPECT_EQ(cms.Requests("/assets/bark").size(), 1u);
}

TEST_F(Synchronisation, AnAssetCanBeFetchedAfterAnUpdateReplacedItsPack) {
    Await(store().UpdateAllAssetFiles());
    // The test holds on to the asset itself across an update that replaces the pack it came from.
    const AssetPtr old = store().GetAsset(store().GetRootAssetPack(Entry("fox")));
    Await(store().UpdateData());
    store().DeleteAssetFile(*old);
    // Removing the file first makes sure that the file found afterwards was fetched through the
    // old record.
    EXPECT_FALSE(DataExtensions::AssetOnDisk(*old));
    Await(store().UpdateAssetFile(old));
    EXPECT_TRUE(DataExtensions::AssetOnDisk(*old));
}

TEST_F(Synchronisation, AVanishedEntryLosesItsFilesAndItsMarkButAGroupStays) {
    Await(store().UpdateAllAssetFiles());
    Await(store().GetContentEntryThumbnail(Entry("fox")));
    Plant("Screenshots/fox.screenshot");
    store().ArchiveCheat("fox");
    store().ArchiveCheat("owl");

    cms.Remove("entries/fox.json");
    // The birds are no longer listed but stay, while the animals were received anew and move
    // behind them.
    cms.Put("groups.json", R"([{"_id": "animals"}])");
    Await(store().UpdateData());
    EXPECT_THAT(EntryIds(), ElementsAre("owl"));
    EXPECT_THAT(Ids(store().GetAllContentEntryGroups()), ElementsAre("birds", "animals"));
    // Both files of the fox are gone, along with its thumbnail, screenshot and mark; the owl's
    // file and mark remain.
    EXPECT_THAT(FilesIn("Assets"), ElementsAre("hoot.mp3"));
    EXPECT_THAT(FilesIn("Thumbnails"), IsEmpty());
    EXPECT_THAT(FilesIn("Screenshots"), IsEmpty());
    EXPECT_EQ(Stored("userSettings.json"), R"({"scannedContentEntries":["owl"]})");
}

TEST_F(Synchronisation, BadAnswersDeleteNothing) {
    Await(store().UpdateAllAssetFiles());
    // An empty list appears here just with success false or with status 500, because a good answer
    // that leaves an entry out does delete it, as the test above shows.
    const std::pair<const char*, int> answers[] = {
        {R"({"success": true})", 200},
        {R"({"success": true, "contententries": null})", 200},
        {R"({"success": true, "contententries": "none"})", 200},
        {R"({"success": false, "contententries": []})", 200},
        {R"({"success": true, "contententries": []})", 500},
        {"\xff\xfe garbage", 200},
        {"[1, 2]", 200},
        {"null", 200},
        {"", 200},
    };
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body);
        // Clears the responses kept from earlier, so that a good one cannot take the place of the
        // bad answer.
        std::filesystem::remove_all(dataFolder / "cachedRequests");
        cms.Answer("/", body, status);
        Await(store().UpdateData());
        Await(store().UpdateContentEntry(Entry("fox")));
        // Reading the store again shows that the bad answer did not spoil the file on disk either.
        Restart();
        EXPECT_THAT(EntryIds(), ElementsAre("fox", "owl"));
        EXPECT_EQ(FilesIn("Assets").size(), 3u);
    }
}

TEST_F(Synchronisation, RestartsOfflineFromTheStoreAndFromTheResponseCache) {
    Await(store().UpdateAllAssetFiles());
    cms.Stop();
    Restart();
    ASSERT_THAT(EntryIds(), ElementsAre("fox", "owl"));
    // The link from a pack to its entry is weak and has to be set again when the records are
    // loaded.
    EXPECT_EQ(Entry("fox")->assetPacks.at(0)->parent.lock(), Entry("fox"));
    EXPECT_TRUE(store().IsFullyDownloaded(Entry("fox")));

    Plant("contentEntry.json", "damaged");
    Restart();
    EXPECT_THAT(EntryIds(), IsEmpty());
    // The stored records are unreadable and the CMS is stopped, so these entries can come from
    // nowhere but the response cache.
    Await(store().UpdateData());
    EXPECT_THAT(EntryIds(), ElementsAre("fox", "owl"));
    EXPECT_EQ(ReadFile(store().DatasetPaths().at(0)), "<xml/>");
}

TEST_F(Synchronisation, AFailedDownloadLeavesTheOldFileAndTheNextOneFollows) {
    Await(store().UpdateAllAssetFiles());
    const auto before = FilesIn("");
    cms.Put("files/fox.bin", "fox, second version");
    for (const bool cut : {true, false}) {
        // One round breaks the transfer off, the other answers 404; both must end alike.
        cut ? cms.Cut("/assets/body") : cms.Fail("/assets/body", 404);
        // Removing the second file gives the run something to fetch after the first has failed.
        std::filesystem::remove(PathOf("Assets/bark.mp3"));
        log.Clear();
        Await(store().UpdateContentEntry(Entry("fox")));
        EXPECT_EQ(Stored("Assets/body.asset"), "fox, first version");
        EXPECT_THAT(FilesIn("Assets"), ElementsAre("bark.mp3", "body.asset", "hoot.mp3"));
        // An equal listing means that no partial file was left behind in the project folder.
        EXPECT_EQ(FilesIn(""), before);
        EXPECT_EQ(log.Count("<color=red>"), 1);
        // The old body is still on disk but no longer matches the record, so the entry is not
        // complete.
        EXPECT_FALSE(store().IsFullyDownloaded(Entry("fox")));
    }
}

TEST_F(Synchronisation, ARunningDownloadShowsItsProgressAndSurvivesTheCleanUp) {
    auto update = DownloadFoxHeldHalfway();
    // The clean-up runs while the body is half written; if it removed the partial file, the
    // download could not finish.
    store().CleanUpOrphanedFiles();
    cms.Heal();
    Await(std::move(update));
    EXPECT_EQ(Stored("Assets/body.asset"), "fox, first version");
    EXPECT_EQ(busyPanel->progressTexts.back(), "100.0 %");

    Plant("left-over.downloading");
    // At a new start no download is running, so a partial file can only be a remnant and is
    // removed.
    Restart();
    EXPECT_FALSE(Stored("left-over.downloading"));
}

TEST_F(Synchronisation, AFileThatCannotBeWrittenFailsTheUpdateButLeavesTheDatasetKnown) {
    // A plain file named Datasets stands where the folder would have to be created, so writing the
    // dataset fails.
    Plant("Datasets");
    EXPECT_ANY_THROW(Await(store().UpdateData()));
    // None of the record files is there, so the update stopped before it stored them.
    EXPECT_THAT(FilesIn(""), ElementsAre("Datasets"));
    EXPECT_THAT(store().DatasetPaths(), ElementsAre(PathOf("Datasets/set.xml")));
}

TEST_F(Synchronisation, TheCleanUpRemovesWhatNoRecordNames) {
    Await(store().UpdateAllAssetFiles());
    for (const char* path :
         {"Assets/old.asset", "Assets/deep/kept", "Thumbnails/fox.thumbnail", "Thumbnails/owl.thumbnail",
          "Screenshots/owl.screenshot", "Screenshots/bat.screenshot", "Markers/m.marker",
          "CEGThumbnails/g.cegthumbnail"})
        Plant(path);
    // The owl names no thumbnail, so that file goes, while its screenshot stays because the entry
    // exists. No record names the bat or the marker "m".
    store().CleanUpOrphanedFiles();
    EXPECT_THAT(FilesIn("Assets"), ElementsAre("bark.mp3", "body.asset", "hoot.mp3"));
    EXPECT_THAT(FilesIn("Thumbnails"), ElementsAre("fox.thumbnail"));
    EXPECT_THAT(FilesIn("Screenshots"), ElementsAre("owl.screenshot"));
    EXPECT_THAT(FilesIn("Markers"), IsEmpty());
    // Files in subfolders and group images are beyond the reach of this clean-up.
    EXPECT_TRUE(Stored("Assets/deep/kept") && Stored("CEGThumbnails/g.cegthumbnail"));
}

TEST_F(Synchronisation, NamesFromTheCmsNeverLeaveTheirFolder) {
    // The files named "a" make the folders exist, since a path such as Assets/../x.asset leads
    // nowhere without Assets. The x files are what "../x" would then hit.
    for (const char* path : {"Assets/a", "Thumbnails/a", "Screenshots/a", "Datasets/a", "x.asset",
                             "x.thumbnail", "x.screenshot", "x.xml"})
        Plant(path);
    cms.Put("entries/fox.json", R"({"_id": "../x", "thumbnail": "small.png",
        "assetPacks": [{"assets": [{"_id": "../x", "file": "fox.bin"}]}]})");
    cms.Answer("/datasets/", R"({"datasets": [{"xml": "../x.xml", "dat": ".."}]})");
    Await(store().UpdateAllAssetFiles());
    const ContentEntryPtr entry = Entry("../x");
    EXPECT_EQ(Await(store().GetContentEntryThumbnail(entry)), nullptr);
    store().StoreContentEntryScreenshot(*entry, Texture(2, 2));
    EXPECT_FALSE(DataExtensions::AssetOnDisk(*entry->assetPacks[0]->assets[0]));
    store().DeleteContentEntry(entry);

    EXPECT_THAT(store().DatasetPaths(), IsEmpty());
    // The slash would be escaped as %2F in a request, so this shows that the CMS was not asked for
    // such an id either.
    EXPECT_THAT(cms.Requests("..%2F"), IsEmpty());
    for (const char* path : {"x.asset", "x.thumbnail", "x.screenshot", "x.xml"})
        EXPECT_EQ(Stored(path), "planted") << path;
}

TEST_F(Synchronisation, NorDoNamesFromTheOfflineCopy) {
    Plant("Assets/a");
    Plant("x.asset");
    // The name in the stored copy did not pass through an update, so it has to be checked on
    // loading or use. The null in front must not stop the fox from being loaded.
    Plant("contentEntry.json",
          R"([null, {"_id": "fox", "assetPacks": [{"assets": [{"_id": "body", "platform": "UNIVERSAL",
        "file": {"persistenceFilename": "../x.asset"}}]}]}])");
    Restart();
    Await(store().UpdateAssetFiles(store().GetFilteredAssets(Entry("fox"))));
    // Neither fetching nor deleting may touch the planted file, so both are tried before it is
    // read.
    store().ClearContentEntryData(Entry("fox"));
    EXPECT_EQ(Stored("x.asset"), "planted");
}

TEST_F(Synchronisation, LocalNamesAndFoldersFollowTheEndingExactly) {
    // The last ending decides, so "clip.mp3.mp4" becomes "a.mp4". Case counts: "clip.MP4" is not
    // taken for a video and gets the general ending, as do unknown and missing ones.
    const std::pair<const char*, const char*> names[] = {
        {"clip.MP4", "a.asset"}, {"clip.mp3.mp4", "a.mp4"}, {"clip.mp4.wmv", "a.wmv"},
        {"call.mp3", "a.mp3"},   {"fox.glb", "a.asset"},    {"", "a.asset"},
    };
    for (const auto& [filename, expected] : names) {
        ContentEntry entry;
        entry.assetPacks = {std::make_shared<AssetPack>(AssetPack{
            .assets = {std::make_shared<Asset>(Asset{._id = "a", .file = FileData{.filename = filename}})}})};
        AssetService::InjectPersistentFilename(entry);
        EXPECT_EQ(entry.assetPacks[0]->assets[0]->file->persistenceFilename, expected) << filename;
    }
    using namespace QuorOneFileUtils;
    EXPECT_EQ(GetActualPath("a.wmv"), AssetPath());
    EXPECT_EQ(GetActualPath("a.cegthumbnail"), CEGThumbnailPath());
    EXPECT_EQ(GetActualPath("a.json"), client->ProjectFolderPath());
    // Here too the case counts: an ending in capitals is unknown and leads to the project folder.
    EXPECT_EQ(GetActualPath("a.MARKER"), GetActualPath("a.json"));

    Plant("Assets/a.asset", "abc");
    // This is the MD5 of "abc" in capitals. The comparison is exact, so the file counts as
    // outdated until the hash is given in lower case.
    const FileData file{.md5hash = "900150983CD24FB0D6963F7D28E17F72", .persistenceFilename = "a.asset"};
    EXPECT_EQ(GetFileStatus(file), FileStatus::NEEDS_UPDATE);
    EXPECT_EQ(GetFileStatus(FileData{.md5hash = ToLower(file.md5hash), .persistenceFilename = "a.asset"}),
              FileStatus::UP_TO_DATE);
}

// Each run of downloads counts its own files, and writes only while the busy panel is still its job's.
TEST_F(Synchronisation, TwoRunsAtOnceCountTheirOwnFilesAndOnlyTheLatestIsShown) {
    auto fox = DownloadFoxHeldHalfway();
    // The owl's hold takes the panel over while the fox is at 1 of 2. The fox's second file still
    // arrives, but "Downloading 2 / 2" is not shown.
    Await(store().UpdateContentEntry(Entry("owl"), busyPanel->Hold(BlendMode::INSTANT)));
    cms.Heal();
    Await(std::move(fox));
    EXPECT_THAT(busyPanel->infoTexts, ElementsAre("Downloading 1 / 2", "Downloading 1 / 1"));
    EXPECT_THAT(FilesIn("Assets"), ElementsAre("bark.mp3", "body.asset", "hoot.mp3"));
}

TEST_F(Synchronisation, PercentagesRoundTiesToEven) {
    const DownloadProgressHandler progress(busyPanel->Hold(BlendMode::INSTANT));
    // 12.345 rounds down to 12.3 as usual. 1.25 and 0.35 are ties: the first goes to the even 1.2,
    // the second to the even 0.4.
    for (const float share : {0.12345f, 0.0125f, 0.0035f}) progress.SetProgress(share);
    // The locale is read at each call, so the same handler now writes a decimal comma.
    device.locale = "de-DE";
    progress.SetProgress(1);
    EXPECT_THAT(busyPanel->progressTexts, ElementsAre("12.3 %", "1.2 %", "0.4 %", "100,0 %"));
    busyPanel->Destroy();
    // The frame lets the destruction take effect; a download may outlive its panel, and reporting
    // to it must then do nothing.
    Frames();
    EXPECT_NO_THROW(progress.SetProgress(1));
}

}  // namespace
}  // namespace quor::test
