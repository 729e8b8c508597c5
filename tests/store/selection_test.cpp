/*
 * Covers how one asset variant is chosen from a pack, and what that choice means for downloads and
 * for the archive. GetAsset picks by platform and language; the download test then counts the
 * chosen variant's file and ignores those of its siblings. The archive test adds visibility,
 * scanned marks and groups on top, and ends with a restart to show which marks were stored.
 */
#include "platform/engine/game_object.h"
#include "store/archive_service.h"
#include "store/store_test.h"

namespace quor::test {
namespace {

using enum PlatformType;
using Selection = StoreTest;

TEST_F(Selection, PrefersAVariantForThePlatformOrALanguage) {
    using Variant = std::pair<PlatformType, std::optional<std::string>>;
    // The expected text is the position of the chosen variant, which is also its _id. The third
    // and fourth cases hold one match for the platform and one for a language in both orders, and
    // the later one wins. In the fifth, a missing language is not treated like an empty one:
    // variant 0 stays chosen. A pack with nothing but a foreign platform gives null.
    const std::pair<std::vector<Variant>, std::string> cases[] = {
        {{{UNIVERSAL, ""}, {ANDROID, ""}, {ANDROID, "de"}}, "2"},
        {{{ANDROID, "de"}, {UNIVERSAL, ""}}, "0"},
        {{{UNIVERSAL, "de"}, {ANDROID, ""}}, "1"},
        {{{ANDROID, ""}, {UNIVERSAL, "de"}}, "1"},
        {{{ANDROID, std::nullopt}, {ANDROID, "de"}}, "0"},
        {{{IOS, ""}}, "none"},
    };
    for (const auto& [variants, expected] : cases) {
        const auto pack = std::make_shared<AssetPack>();
        for (const auto& [platform, language] : variants)
            pack->assets.push_back(std::make_shared<Asset>(Asset{
                ._id = std::to_string(pack->assets.size()), .platform = platform, .language = language}));
        const AssetPtr chosen = store().GetAsset(pack);
        EXPECT_EQ(chosen ? chosen->_id : "none", expected) << ToJson(pack);
    }
}

TEST(AssetFilter, TestsLanguageAndDates) {
    const auto day = [](int number) { return DateTime::FromUtc({2024, 1, number}); };
    const Asset asset{.language = "DE", .validityStart = day(10), .validityEnd = day(20)};
    AssetFilter filter;
    // Languages are compared with their case, so "de" does not match "DE".
    filter.SetLanguageFilter("de");
    EXPECT_FALSE(filter.MatchesFilter(asset));
    filter.SetLanguageFilter("DE");
    filter.SetStartDateFilter(day(25));
    // The end date may equal the asset's validityStart, 10 against 10; a day earlier, 9, no longer
    // matches.
    filter.SetEndDateFilter(day(10));
    EXPECT_TRUE(filter.MatchesFilter(asset));
    filter.SetEndDateFilter(day(9));
    EXPECT_FALSE(filter.MatchesFilter(asset));
}

TEST_F(Selection, TheDownloadTestLooksAtTheChosenVariant) {
    cms.Put("entries/fox.json",
            R"({"rootAssetPackId": "gone", "assetPacks": [{"assets": [{"_id": "any", "file": "fox.bin"},
        {"_id": "android", "platform": "ANDROID", "file": "fox.bin"}]}, {"assets": [{"platform": "IOS", "file": "fox.bin"}]}, {"assets": [{}]}]})");
    Await(store().UpdateData());
    const ContentEntryPtr fox = Entry("fox");
    // No pack has the id "gone", so the first pack serves as the root.
    EXPECT_EQ(store().GetRootAssetPack(fox), fox->assetPacks[0]);
    Await(store().UpdateContentEntry(fox));
    EXPECT_THAT(FilesIn("Assets"), ElementsAre("android.asset"));
    // The pack with just an IOS variant and the one whose asset has no file do not keep the entry
    // from being complete.
    EXPECT_TRUE(store().IsFullyDownloaded(fox));
    // The bytes are still there, but under the name of the variant that was not chosen, so the
    // entry counts as incomplete.
    std::filesystem::rename(PathOf("Assets/android.asset"), PathOf("Assets/any.asset"));
    EXPECT_FALSE(store().IsFullyDownloaded(fox));
}

TEST_F(Selection, TheArchiveListsWhatIsVisibleAndGathersEntriesWithoutAGroup) {
    cms.Put("entries/bat.json", R"({"contentEntryGroupId": "unlisted"})");
    cms.Put("entries/eel.json", R"({"contentEntryGroupId": "animals", "archiveVisibility": "SHOW_NEVER"})");
    cms.Put("entries/elk.json", R"({"contentEntryGroupId": "animals", "archiveVisibility": "SHOW_SCANNED"})");
    auto& archive = scene().CreateObject("Archive").AddComponent<ArchiveService>();
    Await(store().UpdateAllAssetFiles());
    // Deleting from the archive leaves the owl's record in the store, which is why Entry("owl")
    // still finds it below.
    Await(archive.DeleteContentEntry(Entry("owl")));
    archive.Initialize(store());
    EXPECT_THAT(Ids(archive.GetContentEntryGroups()), ElementsAre("animals"));

    // The elk is passed in as well, yet stays out of "animals", and after the restart at the end
    // it is not among the viewed entries. The eel is SHOW_NEVER and stays hidden too.
    for (const std::string& id : EntryIds()) store().ArchiveCheat(id);
    // The bat names a group that the CMS does not list; from here on it is found under the empty
    // group id.
    archive.UngroupOrphanedContentEntries();
    EXPECT_THAT(Ids(archive.GetContentEntryGroups()), ElementsAre("animals", "birds"));
    EXPECT_THAT(Ids(archive.GetContentEntriesByGroupId("animals")), ElementsAre("fox"));
    EXPECT_THAT(Ids(archive.GetContentEntriesByGroupId(std::nullopt)), ElementsAre("bat"));
    EXPECT_TRUE(archive.IsEntryFullyDownloaded(Entry("owl")));

    // RemoveData takes the files and leaves the owl listed. DeleteContentEntry also takes its
    // mark, so an entry that is SHOW_SCANNED disappears from its group.
    Await(archive.RemoveData(Entry("owl")));
    EXPECT_FALSE(archive.IsEntryFullyDownloaded(Entry("owl")));
    EXPECT_THAT(Ids(archive.GetContentEntriesByGroupId("birds")), ElementsAre("owl"));
    Await(archive.DeleteContentEntry(Entry("owl")));
    EXPECT_THAT(archive.GetContentEntriesByGroupId("birds"), IsEmpty());
    Restart();
    EXPECT_THAT(Ids(store().GetViewedContentEntries()), ElementsAre("fox"));
}

}  // namespace
}  // namespace quor::test
