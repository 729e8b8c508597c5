/*
 * Follows content entries through the display from fetching to spawning, reporting and removal,
 * with real pictures taken of the result. The host's list of events shows in which order the
 * display speaks to the rest of the app, and Packs shows what it has put into the scene. Tests
 * change the CMS or the stored records first, then use Show for a complete load, or Start when
 * they mean to interrupt one. Nearly all of them end by checking that no pack is left behind or
 * that the log holds no errors.
 */
#include "app/content_display.h"
#include "behaviour/references/asset_pack_reference.h"
#include "behaviour/variables/global_variable.h"
#include "display_test.h"
#include "platform/core/errors.h"
#include "platform/engine/camera.h"
#include "support/graphs/builder/graph_builder.h"

namespace quor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Half of a screen of 540 by 960 pixels, where a shown panel covers the background.
constexpr Vector2 kMiddle{270, 480};

class ContentEntryDisplayTest : public DisplayTest {
protected:
    // Looks the container up anew on each call, because a reload replaces the pack it sits on.
    // Without a shown pack, at(0) throws and the test fails.
    BehaviourContainer& Container() const {
        return Require(Packs().at(0)->GetComponent<BehaviourContainer>());
    }
};

TEST_F(ContentEntryDisplayTest, ShowsTheRootPackScaledWithItsGraphsAndThenReports) {
    Graph graph;
    graph.Add("Triggers.OnStartTrigger", "start");
    // The extra keys end in a comma because PutModel pastes them in front of its own keys.
    PutModel("panel", PanelBundle(),
             R"("scaling": 2, "behaviourVariables": [{"id": "v", "type": "NUMBER"}],)",
             R"("behaviours": [)" + graph.Json() + "],");
    Show("panel");

    // The busy panel has to be gone before the entry is reported as loaded.
    EXPECT_THAT(host.events, ElementsAre("busy", "bounds", "idle", "loaded panel"));
    EXPECT_TRUE(Shows(Shot(), kMiddle, Color::Rgb(0xFF0000)));
    EXPECT_THAT(display.CurrentBounds().max, IsNear(2, 4, 0));
    EXPECT_THAT(Container().Graphs(), SizeIs(1));
    EXPECT_THAT(behaviour::GlobalVariable::VariableDatas(), SizeIs(1));
    EXPECT_NE(Packs().at(0)->Find("Model/Panel"), nullptr);
    EXPECT_EQ(engine.preferences.GetInt("panel"), 1);
    EXPECT_TRUE(display.IsDisplaying(*Entry("panel")));
    EXPECT_FALSE(display.IsDisplaying(*Entry("aurora")));

    viewer.roamview.StopDisplaying();
    Frames();
    EXPECT_THAT(Packs(), IsEmpty());
    // A scale left on the display would carry over to the next entry.
    EXPECT_THAT(display.transform().LocalScale(), IsNear(1, 1, 1));
    EXPECT_FALSE(display.IsDisplaying(*Entry("panel")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ContentEntryDisplayTest, AReloadShowsTheReplacedModelOnce) {
    PutModel("panel", PanelBundle(), R"("scaling": -1,)");
    Show("panel");
    // The new bundle takes the same file name, so a reload that trusted the old download would
    // still show red.
    PutModel("panel", PanelBundle("0,1,0"), R"("scaling": -1,)");
    Container().ReloadContentEntry();
    // The second reload arrives while the first is under way; together they must leave one pack,
    // not two.
    Container().ReloadContentEntry();
    Settle();
    EXPECT_THAT(Packs(), SizeIs(1));
    EXPECT_TRUE(Shows(Shot(), kMiddle, Color::Rgb(0x00FF00)));
}

// Stopped while it fetches, while the model is spawned, or while the shown model settles before the
// display reports: it takes its busy panel away at once, and tells of nothing later.
TEST_F(ContentEntryDisplayTest, AStoppedLoadShowsAndTellsNothing) {
    for (const std::string stage : {"fetching", "spawning", "settling"}) {
        host.events.clear();
        Start("lighthouse");
        // The stages are told apart by what can be seen: no root while fetching, a root once
        // spawning has begun, and a root with IsLoading already false while settling.
        if (stage == "spawning") RunUntil([&] { return !Packs().empty(); });
        if (stage == "settling") RunUntil([&] { return !Packs().empty() && !display.IsLoading(); });
        EXPECT_TRUE(display.IsDisplaying(*Entry("lighthouse"))) << stage;
        viewer.roamview.StopDisplaying();
        EXPECT_THAT(host.events, ElementsAre("busy", "idle")) << stage;
        Settle();
        EXPECT_THAT(Packs(), IsEmpty()) << stage;
        EXPECT_THAT(host.events, ElementsAre("busy", "idle")) << stage;
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ContentEntryDisplayTest, AFailedLoadIsLoggedLeavesNothingAndIsTold) {
    PutModel("cut", PanelBundle().substr(0, 100));
    cms.Put("entries/bare.json", "{}");
    cms.Put("entries/mute.json", R"({"assetPacks": [{"type": "AUDIO"}]})");
    // Changes the stored record itself, which the display is later given, since the type is to be
    // one that the display does not know.
    Listed("clownfish")->assetPacks.at(0)->type = AssetPackType(9);
    cms.Answer("/contententries?", "{}");  // the stored records stay as they are
    // Their files cannot be fetched, so every kind of view is asked for a file that is not there.
    for (const char* id : {"aurora", "orbits", "lullaby", "night-sky-guide", "star-quiz"})
        cms.Fail(std::string(id) + "-pack1");
    for (const auto& [id, reason] : {std::pair{"cut", "truncated"},
                                     {"clownfish", "type 9 is unknown"},
                                     {"bare", "no AssetPack"},
                                     {"mute", "no file"},
                                     {"aurora", "Could not find the file"},
                                     {"orbits", "Could not find the file"},
                                     {"lullaby", "Could not find the file"},
                                     {"night-sky-guide", "Could not find the file"},
                                     {"star-quiz", "Could not read a UI description"}}) {
        host.events.clear();
        log.Clear();
        Show(id);
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr(reason))) << id;
        EXPECT_THAT(Packs(), IsEmpty()) << id;
        // A failure ends the busy panel first and is told afterwards, with neither "bounds" nor
        // "loaded" in between.
        EXPECT_THAT(host.events, ElementsAre("busy", "idle", "failed")) << id;
        EXPECT_FALSE(display.IsDisplaying(*Entry(id))) << id;
    }
}

TEST_F(ContentEntryDisplayTest, GraphsLoadAndUnloadFurtherPacks) {
    Show("rocket");
    const AssetPackPtr pack = Entry("rocket")->assetPacks.at(0);
    // Loading the same pack again gives a separate instance, which can be unloaded by itself.
    const auto second = Await(Container().LoadAssetPack(pack));
    const auto third = Await(Container().LoadAssetPack(pack));
    EXPECT_THAT(Packs(), SizeIs(3));
    EXPECT_NE(third->GetRootGameObject().GetComponent<BehaviourContainer>(), nullptr);
    // The four events come from Show; packs loaded by a graph add none.
    EXPECT_THAT(host.events, SizeIs(4));

    Container().UnloadAssetPack(second);
    // Unloading twice is an error in the log, not an exception, and must not take another pack
    // along.
    Container().UnloadAssetPack(second);
    Frames();
    EXPECT_THAT(Packs(), SizeIs(2));
    EXPECT_EQ(log.Count("Unable to unload AssetPack: Id " + second->Id() + " was not found."), 1);

    // Three things meet here: a load still running, a root destroyed behind the display's back,
    // and the stop. The load must end with an error instead of spawning into a stopped display.
    auto late = Container().LoadAssetPack(pack);
    third->GetRootGameObject().Destroy();
    viewer.roamview.StopDisplaying();
    EXPECT_THROW(Await(std::move(late)), Error);
    Frames();
    EXPECT_THAT(Packs(), IsEmpty());
}

TEST_F(ContentEntryDisplayTest, EveryKindOfPackIsSeenOnTheScreenAndInTheWorld) {
    const auto expectEachSeen = [&](ContentEntryDisplay& shown, const std::string& place) {
        for (const std::string id :
             {"windmill", "aurora", "orbits", "night-sky-guide", "lullaby", "star-quiz"}) {
            shown.StartDisplaying(std::make_shared<LoadedContentEntry>(LoadedContentEntry{Listed(id)}));
            Settle();
            RunFor(1.1);
            const Bitmap picture = Shot(place + "-" + id);
            shown.StopDisplaying();
            // The second shot is taken after the stop, so the two differ only if the entry could
            // really be seen.
            EXPECT_FALSE(picture.pixels == Shot().pixels) << place << " " << id;
        }
    };
    expectEachSeen(display, "screen");

    // The viewer's camera goes off first, so that the scene is drawn through the new one.
    viewer.camera.gameObject().SetActive(false);
    GameObject& eye = scene().CreateObject("Eye");
    eye.AddComponent<Camera>().backgroundColor = Color::Rgb(0x806040);
    eye.transform().SetPosition({0.4f, 1.8f, -1.6f});
    eye.transform().LookAt({0, 0.3f, 0});
    // A second display on the same host, placing its media in the world instead of on the screen;
    // it needs its own Initialize before use.
    auto& inWorld = BuildContentDisplay(scene().CreateObject("Target"), MediaPlacement::InWorld);
    inWorld.Initialize(host);
    expectEachSeen(inWorld, "world");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace quor::test
