/*
 * Follows behaviour definitions from the CMS through a data update into local storage and the
 * service's cache, and checks that a container hands the right asset to its load hook. Tests
 * change what the CMS offers, run an update, and compare short "definition:module" summaries, in
 * which the module id shows which state of a definition was kept. Storage and cache are looked at
 * separately, because an update renews the first without touching definitions already held in the
 * second.
 */
#include "behaviour/behaviour_service.h"

#include "behaviour/library/module_library.h"
#include "behaviour/references/asset_pack_reference.h"
#include "platform/core/errors.h"
#include "support/cms/cms_test.h"

namespace quor::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BehaviourServiceTest : public CmsTest {
protected:
    // The definitions name their modules by type, so the types must be registered before any are
    // parsed.
    BehaviourServiceTest() { RegisterModuleLibrary(); }

    // Calling it again with the same id overwrites the file, which is how the tests publish a
    // change. The definition's id appears in the path only; the body holds the module's.
    void Define(const std::string& id, const std::string& moduleId) {
        cms.Put("definitions/" + id + ".json",
                R"({"modules":[{"$type":"Quor.Behaviour.Functions.Not","uniqueID":")" + moduleId + "\"}]}");
    }

    // Each as "definition:module".
    static std::vector<std::string> Summary(const behaviour::Definitions& definitions) {
        // Fails on a missing list, and at(0) throws for a definition without modules, so neither
        // can pass as an empty result.
        std::vector<std::string> all;
        for (const BehaviourDefinition& one : Require(definitions))
            all.push_back(one.uniqueID + ":" +
                          dynamic_cast<behaviour::IBehaviour&>(*one.modules.at(0)).UniqueID());
        return all;
    }

    std::vector<std::string> StoredAfterUpdate() {
        Await(client->DataUpdate());
        return Summary(Await(client->BehaviourService().LoadBehaviourDefinitionsAsync()));
    }
};

TEST_F(BehaviourServiceTest, MergesLaterDownloadsButReplacesTheFileOnceInEachRun) {
    for (const char* id : {"kept", "changed", "deleted"}) Define(id, "old");
    EXPECT_THAT(StoredAfterUpdate(), UnorderedElementsAre("kept:old", "changed:old", "deleted:old"));
    EXPECT_THAT(busyPanel->progressTexts,
                testing::IsSupersetOf({"Downloading Behaviour Definitions", "Storing Behaviours"}));

    Define("changed", "new");
    Define("added", "new");
    cms.Remove("definitions/deleted.json");
    // "kept" did not change, so it survives from storage, while the changed, added and deleted
    // ones are merged into it.
    EXPECT_THAT(StoredAfterUpdate(), UnorderedElementsAre("kept:old", "changed:new", "added:new"));
    // After two updates there is still a single request for everything since 0; the second asked
    // for less.
    EXPECT_EQ(cms.Requests("behaviourmodules/client?changedSince=0&").size(), 1);

    cms.Remove("definitions/kept.json");
    // A new run downloads in full again, and the stored file then matches what the CMS holds.
    Restart();
    EXPECT_THAT(StoredAfterUpdate(), UnorderedElementsAre("changed:new", "added:new"));
}

TEST_F(BehaviourServiceTest, AFailedDownloadLosesNothing) {
    Define("a", "old");
    StoredAfterUpdate();
    // Published before the failures, so it is still due once they are over. A failed update must
    // not count as done, or this definition would be passed over.
    Define("b", "new");
    // One failure is announced by its status; the other arrives as a success whose body is not
    // JSON.
    for (const auto& [body, status] :
         {std::pair(R"({"success":false,"error":"down"})", 500), {"<html>", 200}}) {
        cms.Answer("behaviourmodules", body, status);
        EXPECT_THAT(StoredAfterUpdate(), ElementsAre("a:old"));
    }
    cms.Heal();
    EXPECT_THAT(StoredAfterUpdate(), ElementsAre("a:old", "b:new"));
}

TEST_F(BehaviourServiceTest, HoldsDefinitionsUntilTheyAreCleared) {
    BehaviourService& service = client->BehaviourService();
    EXPECT_FALSE(service.CachedDefinitions());
    Define("a", "old");
    StoredAfterUpdate();
    EXPECT_THAT(Summary(service.CachedDefinitions()), ElementsAre("a:old"));
    Define("a", "new");
    StoredAfterUpdate();
    // Storage has the new definition by now, but the one in memory stays in use until it is
    // cleared.
    EXPECT_THAT(Summary(service.CachedDefinitions()), ElementsAre("a:old"));
    service.ClearDefinitions();
    EXPECT_THAT(Summary(service.CachedDefinitions()), ElementsAre("a:new"));
}

TEST_F(BehaviourServiceTest, AContainerLoadsAPackWithTheAssetForThisDevice) {
    // The fitting asset comes second, so taking the first in the list would fail.
    const auto pack = FromJson<AssetPackPtr>(
        R"({"type":"VIDEO","assets":[{"_id":"other","platform":"IOS"},{"_id":"ours","platform":"ANDROID"}]})");
    auto& container = scene().CreateObject("root").AddComponent<BehaviourContainer>();
    container.quorClient = client;
    // Without a load hook there is nobody to build the content, and the call throws.
    EXPECT_THROW(Await(container.LoadAssetPack(pack)), NullReferenceError);

    const auto shown = std::make_shared<behaviour::AssetPackReference>();
    container.OnLoad = [&](AssetPackType type, AssetPackPtr, AssetPtr asset) {
        EXPECT_EQ(type, AssetPackType::VIDEO);
        EXPECT_EQ(Require(asset)._id, "ours");
        return Task<BehaviourContainer::PackReference>::FromResult(shown);
    };
    // The container passes on the very reference that the hook returned, compared here by pointer.
    EXPECT_EQ(Await(container.LoadAssetPack(pack)), shown);
}

}  // namespace
}  // namespace quor::test
