/*
 * Runs the demo CMS as a real server on a folder that the tests fill with cms.Put, and talks to it
 * both with raw requests and through the client's store and UI service. The tests change files
 * between requests and expect the next answer to follow, so the order of Put, Remove and Send
 * matters. DemoProject runs the same fixture on the demo folder and downloads all of it.
 */
#include "model/requests.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "store/quor_one_file_utils.h"
#include "support/cms/cms_test.h"
#include "util/json/registry.h"
#include "util/md5_tools.h"

namespace quor {
namespace {

struct Node : UINodeRecord {
    std::string text;
    void Members(json::MemberTable& member) override { member("text", text); }
};

class DemoCmsTest : public test::CmsTest {
protected:
    using CmsTest::CmsTest;

    // Waits for the response and insists that there is one. A refusal by the server is still a
    // response, told by its error or success member.
    template <class Request>
    auto Send(const Request& request) {
        return Await(web.SendRequest(request)).value();
    }

    WebserviceUtil web{cms.Url()};
    const std::string project = cms.Config().projectId;
    const std::string key = cms.Config().projectAPIKey;
};

TEST_F(DemoCmsTest, ChecksKeyProjectPasswordAndToken) {
    EXPECT_EQ(Send(GetPuzzlesRequest(project, "wrong")).error, "Invalid API key");
    EXPECT_EQ(Send(GetPuzzlesRequest("other", key)).error, "Unknown project");
    // Replaces the project while the server runs. The members project and key still hold the
    // earlier values, so the rest of this test works with the new ones, "p" and "key".
    cms.Put("project.json",
            R"({"_id": "p", "apikey": "key", "account": {"email": "a@b", "password": "word"}})");
    // The login expects the SHA-256 hash of the password: the plain word fails here, and its hash
    // succeeds below and yields the token.
    EXPECT_FALSE(Send(LoginRequest("a@b", "word")).success);
    web.SetAuthenticationData("guess", "");
    EXPECT_FALSE(Send(GetProjectsRequest()).success);
    web.SetAuthenticationData(Send(LoginRequest("a@b", MD5Tools::sha256_hash("word"))).accesstoken, "");
    EXPECT_EQ(Send(GetProjectsRequest()).projects.at(0).apikey, "key");

    // The address of the existing account cannot be registered again, whatever the password and
    // name.
    EXPECT_FALSE(Send(RegisterTrialRequest("a@b", "hash", "thief")).success);
    EXPECT_EQ(Send(RegisterTrialRequest("c@d", "hash", "newcomer")).projectId, "p");
    EXPECT_EQ(Send(LoginRequest("c@d", "hash")).user.value().username, "newcomer");
}

TEST_F(DemoCmsTest, PackagesAModel) {
    cms.Put("files/fox.glb", "glTF");
    // The pack has no id here. The server names it by its position, hence "pack1" in the file name
    // below.
    cms.Put("entries/fox.json", R"({"assetPacks": [{"file": "fox.glb", "prefabPath": "Fox"}]})");
    Await(store().UpdateAllAssetFiles());
    EXPECT_TRUE(store().IsFullyDownloaded(Entry("fox")));
    // The model travels inside JSON as Base64: the four bytes "glTF" become "Z2xURg==".
    EXPECT_EQ(ReadFile(QuorOneFileUtils::AssetPath() + "/fox-pack1-1.asset"),
              R"({"name":"fox","prefabPath":"Fox","assetbundleBase64Data":"Z2xURg=="})");
}

TEST_F(DemoCmsTest, SendsOnlyTheDefinitionsAndNewsSinceTheGivenTime) {
    for (const std::string id : {"kept", "changed", "deleted"}) cms.Put("definitions/" + id + ".json", "{}");
    const auto all = Send(GetBehaviourDefinitionRequest(project, key, 0));
    EXPECT_EQ(all.modifiedModules.value().size(), 3u);
    cms.Put("definitions/changed.json", R"({"modules": []})");
    cms.Remove("definitions/deleted.json");
    // The first answer's timestamp is the starting point, so "kept" is in neither list: it has not
    // changed since.
    const auto later = Send(GetBehaviourDefinitionRequest(project, key, all.timestamp));
    EXPECT_EQ(ToJson(later.modifiedModules), R"([{"uniqueID":"changed","modules":[]}])");
    EXPECT_THAT(later.deletedModuleIds, testing::ElementsAre("deleted"));

    // The second entry's date is counted back from today, which keeps it later than the 2002 limit
    // however late the test runs.
    cms.Put("news.json",
            R"([{"title": "old", "releaseDate": "2001-01-01"}, {"title": "new", "daysAgo": 1}])");
    EXPECT_EQ(Send(GetNewsRequest(project, key, {2002, 1, 1})).newsEntries.at(0).title, "new");
}

TEST_F(DemoCmsTest, AnswersTheUIService) {
    // The type name must be registered before the JSON is read, as "$type" is looked up by it.
    json::RegisterClass<Node>("Test.Node");
    cms.Put("files/ui.json", R"({"$type": "Test.Node", "text": "hello"})");
    cms.Put("entries/e.json", R"({"assetPacks": [{"type": "UI", "file": "ui.json"}]})");
    const auto all = Await(client->UIService().DownloadAllAssetPackUIs("e", "pack1"));
    EXPECT_TRUE(all.at(0).uiComponents);
    const auto one = Await(client->UIService().DownloadAssetPackUI("e", "pack1", all[0]._id));
    EXPECT_EQ(dynamic_cast<Node&>(Require(one)).text, "hello");
    EXPECT_EQ(Await(client->UIService().DownloadAssetPackUI("e", "pack1", "missing")), nullptr);
}

TEST_F(DemoCmsTest, SaysWhatIsWrongWithItsFolderOrPort) {
    cms.Put("entries/e.json", R"({"thumbnail": "lost.png"})");
    // The request has nothing to do with the entry, yet the answer names the broken file.
    EXPECT_EQ(Send(GetLegalRequest(project, key)).error, "entries/e.json: there is no files/lost.png");
    // Takes the port from the end of the running server's URL, so the second server finds it in
    // use.
    EXPECT_THROW(DemoCms("", std::stoi(cms.Url().substr(cms.Url().rfind(':') + 1))), Error);
    EXPECT_THROW(DemoCms(dataFolder.Path()), Error);
}

struct DemoProject : DemoCmsTest {
    DemoProject() : DemoCmsTest("demo") {}
};

TEST_F(DemoProject, CanBeDownloadedWhole) {
    Await(store().UpdateAllAssetFiles());
    ASSERT_FALSE(store().GetAllContentEntries().empty());
    for (const ContentEntryPtr& entry : store().GetAllContentEntries()) {
        EXPECT_TRUE(store().IsFullyDownloaded(entry)) << entry->_id;
        // An entry without a thumbnail passes; one that names a thumbnail must also deliver it.
        EXPECT_TRUE(!entry->thumbnail || Await(store().GetContentEntryThumbnail(entry))) << entry->_id;
    }
    const auto puzzles = Send(GetPuzzlesRequest(project, key));
    for (const Puzzle& puzzle : puzzles.puzzles.value())
        for (const ContentEntryPair& piece : puzzle.contentEntries) EXPECT_TRUE(Entry(piece.id)) << piece.id;
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace quor
