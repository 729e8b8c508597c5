/*
 * Takes the client handler through starts, restarts and data updates against a test CMS, and
 * checks which configuration it picks, whom it tells, and what it keeps on disk. Restart builds on
 * the files and preferences left by the run before, so what a test writes beforehand decides how
 * the next start goes. An optional callback reaches the new handler before it initialises, which
 * is the moment to subscribe or to set its options.
 */
#include <filesystem>

#include "model/dev_mode.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/cms/cms_test.h"

namespace quor {
namespace {

class ClientHandler : public test::CmsTest {
protected:
    // The packaged data starts as an empty folder, so a test decides what the app was shipped
    // with.
    ClientHandler() { device.packagedDataPath = packaged.Path(); }

    // An update asks for the entry groups once, so these requests count the updates that really
    // went out.
    std::size_t Updates() const { return cms.Requests("/contententrygroups").size(); }

    test::TempFolder packaged;
    const std::string configFile = dataFolder / "projectConfig.json";
};

// "a" and "b" wait for the start and are told in reverse, giving "ba"; "c" comes after it and is
// told at once. A second Init adds no letter and keeps the same store.
TEST_F(ClientHandler, TellsSubscribersLastFirstAndOnlyOnce) {
    std::string order;
    Restart([&](QuorClientHandler& handler) {
        handler.SubscribeInitialized([&] { order += "a"; });
        handler.SubscribeInitialized([&] { order += "b"; });
    });
    client->SubscribeInitialized([&] { order += "c"; });
    const AssetService* before = &store();
    client->Init(busyPanel);
    EXPECT_EQ(order, "bac");
    EXPECT_EQ(&store(), before);
}

TEST_F(ClientHandler, GraphsSurviveARestartAndAnUpdateWithoutAnswers) {
    cms.Put("entries/fox.json", R"({"assetPacks": [{"behaviours": [[
        {"$type": "Quor.Behaviour.Actions.Wait", "uniqueID": "wait", "unit": "SECONDS"},
        {"$type": "Quor.Behaviour.Lists.AddNumber", "uniqueID": "add"}]]}]})");
    Await(client->DataUpdate());
    const std::string offlineCopy = client->ProjectFolderPath() + "contentEntry.json";
    const auto saved = ReadFile(offlineCopy);
    EXPECT_THAT(saved.value_or(""), testing::HasSubstr(R"("unit":"SECONDS")"));

    cms.Stop();
    // With the server stopped and its cached answers deleted, the offline copy is the one source
    // left for the graph.
    std::filesystem::remove_all(dataFolder / "cachedRequests");
    Restart();
    Await(client->DataUpdate());
    EXPECT_EQ(Entry("fox")->assetPacks[0]->behaviours.All().size(), 2);
    // An update without answers must not overwrite the offline copy with less than it held.
    EXPECT_EQ(ReadFile(offlineCopy), saved);
}

TEST_F(ClientHandler, TakesThePackagedDemoWhenAskedTo) {
    ProjectConfig{"abc", "123"}.Save(packaged / "demoConfig.cry");
    Restart();
    EXPECT_EQ(client->ProjectConfig(), cms.Config());
    engine.preferences.SetInt("demo", 1);
    Restart();
    EXPECT_EQ(client->ProjectFolderPath(), dataFolder / "E99A18C428CB38D5F260853678922E03/");
    // The default of 7 would show if the key were gone; 0 means the wish was reset, so the next
    // start does not take the demo again.
    EXPECT_EQ(engine.preferences.GetInt("demo", 7), 0);
    EXPECT_EQ(std::filesystem::status(configFile).permissions(), std::filesystem::perms(0600));
}

TEST_F(ClientHandler, KeepsItsConfigurationWhenThePackagedOneIsMissing) {
    engine.preferences.SetInt("demo", 1);
    Restart();
    EXPECT_EQ(client->ProjectConfig(), cms.Config());
}

TEST_F(ClientHandler, StaysUninitialisedWithoutAnyConfiguration) {
    std::filesystem::remove(configFile);
    Restart([](QuorClientHandler& handler) { handler.SubscribeInitialized([] { ADD_FAILURE(); }); });
    EXPECT_FALSE(client->IsInitialized());
    // An optional without a value is unequal to "", so the removed file must be there again, with
    // nothing in it.
    EXPECT_EQ(ReadFile(configFile), "");
    EXPECT_TRUE(log.Contains("QuorClientHandler: Could not load projectConfig!"));
    EXPECT_THROW(client->AssetService(), NullReferenceError);
}

TEST_F(ClientHandler, UpdatesBehindTheBusyPanelAndNotTooOften) {
    client->_updateInterval = 20;
    device.network = NetworkReachability::NotReachable;
    Await(client->RegularDataUpdate());
    EXPECT_FALSE(client->dataInitialized);
    device.network = NetworkReachability::ViaCarrierData;

    // Not awaited yet, so that the panel can be seen while the update is under way.
    auto first = client->RegularDataUpdate();
    EXPECT_TRUE(busyPanel->shown);
    EXPECT_EQ(busyPanel->progressTexts.at(0), "Initializing Assets");
    Await(std::move(first));
    EXPECT_FALSE(busyPanel->shown);

    // Counted from the first update: at 9 a manual one is too early, at 11 a regular one still
    // waits for the interval of 20, but a manual one goes through.
    RunFor(9);
    Await(client->ManualDataUpdate());
    RunFor(2);
    Await(client->RegularDataUpdate());
    EXPECT_EQ(Updates(), 1u);
    Await(client->ManualDataUpdate());
    EXPECT_EQ(Updates(), 2u);

    // A shorter interval does not lift the lower limit: 9 is still too early although 5 have
    // passed, and 11 is enough.
    client->_updateInterval = 5;
    RunFor(9);
    Await(client->RegularDataUpdate());
    EXPECT_EQ(Updates(), 2u);
    RunFor(2);
    Await(client->RegularDataUpdate());
    EXPECT_EQ(Updates(), 3u);
}

TEST_F(ClientHandler, PreloadsADevelopersEntryWhenSetUpSo) {
    cms.Put("files/a.bin", "bytes");
    cms.Put("entries/draft.json", R"({"devOnly": true, "assetPacks": [{"file": "a.bin"}]})");
    client->HandlePreloading();
    EXPECT_FALSE(log.Contains("Request "));
    Await(client->DataUpdate());
    EXPECT_EQ(Entry("draft"), nullptr);

    Restart([](QuorClientHandler& handler) {
        handler.devMode = true;
        handler.cacheConfig = AssetService::CacheConiguration::PRELOAD_DATA_AND_ASSETS;
    });
    client->HandlePreloading();
    // HandlePreloading gives nothing to await, so the loop runs until the entry and its files have
    // arrived.
    RunUntil([&] { return Entry("draft") && store().IsFullyDownloaded(Entry("draft")); });
    // This flag is global and outlives the fixture, so it is reset for the tests that follow in
    // the same process.
    DEV_MODE = false;
}

}  // namespace
}  // namespace quor
