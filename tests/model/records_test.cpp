/*
 * Parses JSON text into content and project records and checks what the reader drops, converts and
 * links. The content cases go through Read, which yields a single entry; the first also writes an
 * entry out and reads it back, so reader and writer are checked against each other.
 */
#include <gtest/gtest.h>

#include "model/responses.h"
#include "support/log_capture.h"
#include "util/json/json_serializer.h"
#include "util/json/registry.h"

namespace quor {
namespace {

struct Spin : ModuleRecord {
    float speed = 0;
    void Members(json::MemberTable& member) override { member("speed", speed); }
};

ContentEntryPtr Read(std::string_view text) {
    return FromJson<ContentEntryPtr>(text);
}

TEST(ContentRecords, NullsInListsAreLeftOutAndGraphsSurviveARoundTrip) {
    // The reader finds the class by the "$type" name, so the registration has to come before the
    // parse.
    json::RegisterClass<Spin>("Test.Spin");
    const auto response = FromJson<GetContentEntriesResponse>(R"({"contententries": [null, 7, {
        "thumbnail": null, "contentEntryGroupId": null, "assetPacks": [null, {"type": "PDF", "assets": [null, {"file": null}],
        "behaviours": [[null, {"$type": "Test.Spin", "speed": 2}, {"$type": "Test.Unknown"}], null]}]}]})");
    ASSERT_EQ(response.contententries.value().size(), 1u);

    const ContentEntryPtr entry = Read(ToJson(response.contententries->front()));
    EXPECT_EQ(entry->scaling, 1);
    EXPECT_EQ(entry->contentEntryGroupId, std::nullopt);
    ASSERT_EQ(entry->assetPacks.size(), 1u);
    const AssetPack& pack = *entry->assetPacks[0];
    EXPECT_EQ(pack.type, AssetPackType::PDF);
    ASSERT_EQ(pack.assets.size(), 1u);
    EXPECT_EQ(pack.FileSize(), 0u);
    // A null module and one of an unregistered type vanish from their list, but a null inner list
    // stays as an empty one, so the outer positions keep their places.
    EXPECT_EQ(ToJson(pack.behaviours), R"([[{"speed":2.0,"$type":"Test.Spin"}],[]])");
    EXPECT_EQ(pack.behaviours.ToString(), "Behaviour Test.Spin\n");
}

TEST(ContentRecords, AModuleWithoutATypeMakesTheTextUnreadable) {
    const test::LogCapture log;
    // An unknown "$type" costs only that module, whereas a missing one makes the whole entry null.
    EXPECT_EQ(Read(R"({"assetPacks": [{"behaviours": [[{"speed": 2}]]}]})"), nullptr);
    EXPECT_TRUE(log.Contains("Cannot create an instance of an interface or abstract type"));
}

TEST(ContentRecords, SizesCountThisPlatformAndNeverWrapRound) {
    // ANDROID and UNIVERSAL count, IOS does not: 10 + 5 = 15.
    EXPECT_EQ(Read(R"({"assetPacks": [{"assets": [{"platform": "ANDROID", "file": {"filesize": 10}},
        {"platform": "UNIVERSAL", "file": {"filesize": 5}}, {"platform": "IOS", "file": {"filesize": 7}}]}]})")
                  ->FileSize(),
              15u);
    // Each half is 2^31, so two of them make 2^32, which would wrap to 0 in 32 bits. The sum must
    // stop at the maximum both within one pack and across packs.
    const std::string half = R"({"platform": "ANDROID", "file": {"filesize": 2147483648}})";
    EXPECT_EQ(Read(R"({"assetPacks": [{"assets": [)" + half + "," + half + "]}]}")->FileSize(), UINT32_MAX);
    const std::string pack = R"({"assets": [)" + half + "]}";
    EXPECT_EQ(Read(R"({"assetPacks": [)" + pack + "," + pack + "]}")->FileSize(), UINT32_MAX);
}

TEST(ContentRecords, AnUpdateKeepsTheNameAndLinksTheNewPacks) {
    const ContentEntryPtr stored = Read(R"({"_id": "a", "name": "Old", "thumbnail": {}})");
    stored->UpdateData(
        *Read(R"({"_id": "a", "name": "New", "scaling": 3, "assetPacks": [{"assets": [{"file": {}}],
        "assetMatchErrorMessage": [{"lang": "DE", "msg": "Nein"}]}]})"));
    EXPECT_EQ(stored->name, "Old");
    EXPECT_EQ(stored->scaling, 3);
    EXPECT_FALSE(stored->thumbnail);
    const AssetPack& pack = *stored->assetPacks.at(0);
    // The parents are weak pointers, leading from file to asset to pack to entry. They must end at
    // the stored entry, as the one that brought the packs is a temporary.
    EXPECT_EQ(pack.assets.at(0)->file->parent.lock()->parent.lock()->parent.lock(), stored);
    EXPECT_EQ(pack.GetAssetMatchErrorMessage("DE"), "Nein");
    EXPECT_EQ(pack.GetAssetMatchErrorMessage("EN"), "");
}

TEST(ProjectRecords, NamesAUsersRole) {
    // Bob's role id matches no role and Eve is no user; both give the same fallback.
    const auto project = FromJson<Project>(R"({"roles": [{"id": "r", "name": "Editor"}],
        "users": [{"_id": "ann", "projectRole": "r"}, {"_id": "bob", "projectRole": "gone"}]})");
    EXPECT_EQ(project.getUserRole("ann"), "Editor");
    EXPECT_EQ(project.getUserRole("bob"), "unknown");
    EXPECT_EQ(project.getUserRole("eve"), "unknown");
}

}  // namespace
}  // namespace quor
