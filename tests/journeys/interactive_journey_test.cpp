/*
 * Plays content entries that carry behaviour graphs and judges them by the transforms of their
 * objects, by comparing screenshots and by the failures in the log file. Open starts the main
 * scene and the archive and then calls Show, which is enough by itself once GoBack has led from an
 * entry to the archive. Three tests build a graph of their own, which Publish puts into the CMS as
 * the entry "A test". They call RegisterModuleLibrary before they add the first node, and Publish
 * before Open.
 */
#include <filesystem>

#include <fmt/format.h>

#include "behaviour/library/module_library.h"
#include "behaviour/references/material_references.h"
#include "display/roaming/roamview_cam_controller.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/scene.h"
#include "platform/engine/video_player.h"
#include "support/graphs/builder/graph_builder.h"
#include "support/journey/main_scene_test.h"

namespace quor::test {
namespace {

using testing::HasSubstr;

// The share of the pixels in the middle half of the screen that differ visibly.
double Difference(const Bitmap& a, const Bitmap& b) {
    // Both bitmaps need the same size, since the bounds come from a alone. For 540 by 960 pixels,
    // rows 240 to 719 are compared over the full width: 480 * 540 = 259200 pixels, which is also
    // the divisor, so 1.0 means that all of them differ.
    int differing = 0;
    for (int y = a.height / 4; y < a.height * 3 / 4; ++y) {
        for (int x = 0; x < a.width; ++x) {
            int distance = 0;
            for (int channel = 0; channel < 3; ++channel)
                distance += std::abs(a.At(x, y)[channel] - b.At(x, y)[channel]);
            // A pixel that is off by 4 in each channel sums to 12 and still counts as equal; a sum
            // of 13 counts as different.
            differing += distance > 12;
        }
    }
    return differing / (a.width * a.height / 2.0);
}

class InteractiveJourney : public MainSceneTest {
protected:
    void Open(const std::string& entry) {
        StartMain();
        OpenArchive();
        Show(entry);
    }

    void Show(const std::string& entry) {
        ScrollTo("Interactive");
        Press("Interactive");
        Play(entry);
    }

    // The wait lets the tap take effect before the caller looks; an action that needs longer gets
    // its own value.
    void Press(const std::string& what, double thenWait = 0.5) {
        app->Tap(what);
        app->Wait(thenWait);
    }

    // What graphs have written to the log file.
    std::string Failures() const {
        const std::string all = ReadFile(dataFolder / "_logfile.txt").value_or("");
        // Without a failure find returns npos, and substr would throw for a start beyond the end.
        // The minimum turns that into the size and so into an empty result, the same as for a
        // missing log file.
        return all.substr(std::min(all.find("<color=red>Behavior"), all.size()));
    }

    // The entry "A test": the toy car with this graph, and the packs "sound" and "damaged".
    void Publish(const Graph& graph) {
        // The file exists and can be fetched, but its content is plain text that no image decoder
        // accepts.
        cms.Put("files/damaged.png", "no picture");
        // Doubled braces come out of fmt::format as single ones. The one real placeholder, in
        // "behaviours", takes the graph's JSON.
        cms.Put("entries/a-test.json", fmt::format(R"({{"name": "A test",
            "contentEntryGroupId": "interactive", "assetPacks": [
            {{"type": "ASSETBUNDLE", "file": "toy-car.glb", "prefabPath": "ToyCar", "behaviours": [{}]}},
            {{"_id": "sound", "type": "AUDIO", "file": "lullaby.mp3"}},
            {{"_id": "damaged", "type": "IMAGE", "file": "damaged.png"}}]}})",
                                                   graph.Json()));
    }
};

TEST_F(InteractiveJourney, ATapTurnsTheCarWhileItsKeySpins) {
    Open("Wind-up car");
    const Bitmap before = Shot("wind-up-car");
    const float key = app->Find("Key").euler.y;
    app->Wait(0.5);
    // Adding 360 before the remainder keeps the turn positive when the angle wraps: from 330 to 30
    // degrees gives -300 + 360 = 60. That is 120 degrees a second over the half second waited.
    EXPECT_NEAR(std::fmod(app->Find("Key").euler.y - key + 360, 360), 60, 3);

    Press("Cabin");
    EXPECT_NEAR(app->Find("ToyCar").euler.y, 45, 0.01);
    EXPECT_GT(Difference(before, Shot("wind-up-car-turned")), 0.05);

    const Vector2 cabin = *app->Find("Key").screen - Vector2(0, 40);
    // Held for 0.7 seconds with raw touches, where Press would only tap: the long press turns the
    // car back from 45 degrees to 0.
    app->Touch(0, TouchPhase::Began, cabin);
    app->Wait(0.7);
    app->Touch(0, TouchPhase::Ended, cabin);
    Settle();
    EXPECT_NEAR(app->Find("ToyCar").euler.y, 0, 0.01);
    EXPECT_EQ(Failures(), "");
}

TEST_F(InteractiveJourney, SwipesLeadThroughShadersThatAllLookDifferent) {
    constexpr std::size_t kFinishes = 18;
    Open("Showroom");
    // As near as a fit to the screen's height would be, nearer than that to its width, so that each
    // finish covers many pixels.
    app->RunUntil([&] { return !root().roamviewCamController->IsResetting(); }, "the camera's flight");
    Transform& lens = Require(app->scene().Find("RoamviewCamera/verticalRotator/orbitCamera")).transform();
    // Brings the camera to 0.5625 of its distance. This comes after the reset has ended, so that
    // the flight does not move the camera again.
    lens.SetLocalPosition(lens.LocalPosition() * (540.0f / 960));
    // A swipe also orbits the camera, which is put back so that only the material differs.
    const auto swipe = [&](float way) {
        Transform& eye = app->scene().Find("RoamviewCamera")->transform();
        const Quaternion view = eye.Rotation();
        Drag({270, 300}, {270 + way, 300});
        app->Wait(3.1);  // until the note has gone
        // The view was saved before the drag, so this undoes whatever the swipe did to the camera.
        // Without it the comparisons below would also measure the orbit.
        eye.SetRotation(view);
    };
    std::vector<Bitmap> looks;
    for (std::size_t i = 0; i < kFinishes; ++i) {
        looks.push_back(Shot(fmt::format("finish-{:02}", i)));
        // Each new finish is compared with all earlier ones, 18 * 17 / 2 = 153 pairs in the end.
        // The indices name the pair that looks alike.
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Difference(looks[i], looks[j]), 0.01) << i << " " << j;
        swipe(150);
    }
    // The loop swiped once after its last shot as well, so 18 swipes must have led round to the
    // first finish. One swipe the other way then has to wrap to the last.
    EXPECT_LT(Difference(app->Shot(), looks.front()), 0.001);
    swipe(-150);
    EXPECT_LT(Difference(app->Shot(), looks.back()), 0.001);

    // Not the lambda, which waits until the note has gone: here the note itself is wanted. The
    // drag also drifts by 5 pixels in height, as a finger would, and must still count as a swipe.
    Drag({270, 300}, {120, 295});
    app->Until("Paper cut");
    Shot("finish-note");
    EXPECT_EQ(Failures(), "");
}

TEST_F(InteractiveJourney, ButtonsLoadAndUnloadAnotherPack) {
    Open("A visitor");
    // Called twice with no wait in between, so that the second call can meet the first one's
    // loading. One "Send it home" must still be enough to remove the car.
    app->Tap("Call the car");
    Press("Call the car");
    Shot("visitor");
    EXPECT_NEAR(app->Find("ToyCar").scale.x, 0.26, 1e-4);
    Press("Send it home");
    EXPECT_FALSE(IsActive("ToyCar"));

    // The pack must load again after it was unloaded, and leaving the entry must then take away
    // both the loaded car and the buttons.
    Press("Call the car");
    EXPECT_TRUE(IsActive("ToyCar"));
    GoBack();
    EXPECT_FALSE(IsActive("ToyCar") || app->Shows("Send it home"));
    EXPECT_EQ(Failures(), "");
}

TEST_F(InteractiveJourney, ADialogChoosesATextureThatIsGoneAtTheNextShowing) {
    // The point lies on a red stripe from whichever side the camera looks.
    const auto isStriped = [&](const std::string& name) {
        // Six tenths of the tower's screen position and four tenths of the lantern's, worked out
        // anew at each call, so the point follows the two objects.
        const Vector2 point = *app->Find("Tower").screen * 0.6f + *app->Find("Lantern").screen * 0.4f;
        const Color wall = PixelAt(Shot(name), point);
        // Compares the channels by their ratio, since shading changes both: 0.6 red to 0.2 green
        // is a red stripe, equal parts are not.
        return wall.r > 2 * wall.g;
    };
    const auto choose = [&](const std::string& coat) {
        Press("Tower");
        Shot("painters-dialog");
        Press(coat);
    };
    Open("The painters");
    EXPECT_TRUE(isStriped("painters"));
    choose("Northern lights");
    EXPECT_FALSE(isStriped("painters-aurora"));
    choose("Stripes");
    EXPECT_TRUE(isStriped("painters-stripes"));

    // Leaves with the other texture still applied, so that the stripes at the next showing can
    // only come from a fresh start.
    choose("Northern lights");
    GoBack();
    Show("The painters");
    EXPECT_TRUE(isStriped("painters-again"));
    EXPECT_EQ(Failures(), "");
}

TEST_F(InteractiveJourney, AnAnimationIsPlayedPausedAndSought) {
    Open("Mission control");
    // Reads the ship anew at each call; pad and held below are snapshots of it.
    const auto height = [&] { return app->Find("Ship").position.y; };
    app->Wait(2);  // for it to land
    const float pad = height();
    Press("Launch", 1);
    Press("Hold");
    const float held = height();
    app->Wait(1);
    // The first part proves that the ship had taken off. The second is an exact comparison after a
    // whole second, so even a slow drift during the hold would fail.
    EXPECT_TRUE(held > pad + 0.05f && height() == held);
    Press("Summit");
    // Sought, not played: half a second after the tap the ship must already be at the top.
    EXPECT_NEAR(height(), pad + 0.45, 0.01);
    Shot("mission-control");
    Press("Land");
    EXPECT_NEAR(height(), pad, 1e-4);
    EXPECT_EQ(Failures(), "");
}

TEST_F(InteractiveJourney, AVideoIsPlayedPausedAndSought) {
    Open("Remote control");
    const Handle<VideoPlayer> player = app->scene().FindObjectOfType<VideoPlayer>();
    Press("Play", 1);
    Press("Pause");
    const Bitmap paused = Shot("remote-control");
    const double time = player->Time();
    app->Wait(1);
    // More than 0.9 of the second played must have passed, and the clock must stand exactly still
    // afterwards. Without the first part a video that never started would pass.
    EXPECT_TRUE(time > 0.9 && player->Time() == time);
    Press("Finale");
    EXPECT_EQ(player->Time(), 9);
    // The clock alone does not prove that the picture followed it, so the frames are compared too.
    EXPECT_GT(Difference(paused, Shot("remote-control-finale")), 0.002);
    EXPECT_EQ(Failures(), "");
}

TEST_F(InteractiveJourney, TheQuizAnswersEachButton) {
    Open("Star Quiz");
    Press("Orion");
    EXPECT_TRUE(app->Shows("Not quite"));
    Press("Try again");
    Press("The Plough");
    EXPECT_TRUE(app->Shows("Well done!"));
}

TEST_F(InteractiveJourney, TheBackKeyClosesADocumentFirstAndLeavesADialogUsable) {
    RegisterModuleLibrary();
    Graph graph;
    graph.Add("Triggers.OnTapTrigger", "tap").In("gameobject", ObjectAt("/ToyCar"));
    graph.Add("Actions.ShowPDF", "read").After("tap").In("name", "guide.pdf");
    // One tap runs both actions in turn, so the document and the dialog are open together.
    graph.Add("Actions.OpenDialog", "ask").After("read").In("buttonatext", "Got it").In("buttonbtext", "");
    Publish(graph);
    // Stored under the name that the graph's "read" node asks for, and before the tap that opens
    // it. The copy throws if the target already exists.
    std::filesystem::copy("demo/files/night-sky-guide.pdf", dataFolder / "guide.pdf");
    Open("A test");
    Press("Cabin");
    Shot("document-and-dialog");
    ASSERT_TRUE(IsActive("PDFViewer(Clone)"));
    // The first step back may close only the document; the second leaves the entry. The dialog
    // outlasts both and must still react to its button.
    GoBack();
    EXPECT_TRUE(!IsActive("PDFViewer(Clone)") && IsActive("ToyCar"));
    GoBack();
    EXPECT_FALSE(IsActive("ToyCar"));
    Press("Got it");
    EXPECT_FALSE(app->Shows("Got it"));
}

TEST_F(InteractiveJourney, ValuesThatAreNotFiniteHarmNeitherThePictureNorTaps) {
    RegisterModuleLibrary();
    Graph graph;
    graph.Add("Triggers.OnStartTrigger", "start");
    // Only valueA is given, and the quotient is the broken vector that all four actions below are
    // wired to.
    graph.Add("Functions.Vector3Operation", "broken").Option("operation", "DIVIDE").In("valueA", kUp);
    // Each action gets a different part of the car, so none can cover up what another one does.
    // The cabin is not among them, as the tap below has to hit it.
    for (const auto& [action, input, part] : {std::tuple{"Translate", "offset", "Key"},
                                              {"Rotate", "rotation", "WheelFrontLeft"},
                                              {"SetScale", "scale", "WheelRearLeft"},
                                              {"LookAt", "targetcoordinates", "Lights"}}) {
        graph.Add(fmt::format("Actions.{}", action), action)
            .After("start")
            .In("gameobject", ObjectAt(fmt::format("/ToyCar/Car/{}", part)))
            .Wire(input, "broken");
    }
    graph.Add("Triggers.OnTapTrigger", "tap").In("gameobject", ObjectAt("/ToyCar/Car/Cabin"));
    graph.Add("Actions.HideAllGameObjects", "hide").After("tap");
    Publish(graph);
    Open("A test");
    const Bitmap shown = Shot("not-finite");
    Press("Cabin");
    // The tap hides everything, so a large difference shows both that the car was still drawn
    // before and that the tap reached its trigger.
    EXPECT_GT(Difference(shown, app->Shot()), 0.1);
    EXPECT_EQ(Failures(), "");
}

TEST_F(InteractiveJourney, PackActionsGoOnPastWhatIsUnknownOrDamagedAndAReloadStartsOver) {
    RegisterModuleLibrary();
    Graph graph;
    graph.Add("Triggers.OnStartTrigger", "start");
    graph.Add("Actions.LoadAssetPack", "load").After("start").In("assetpack", "unknown");
    // Wired to the output of "load", which found no pack, so this node fails as well, with a
    // message that lacks the id.
    graph.Add("Actions.UnloadAssetPack", "unload").After("load").Wire("assetpack", "load");
    // This pack is known but its picture cannot be decoded; "paint" then has to cope with what
    // comes out of it.
    graph.Add("Actions.LoadTextureFromImageAssetPack", "picture").After("unload").In("assetpack", "damaged");
    graph.Add("Actions.SetMaterialTexture", "paint")
        .After("picture")
        .In("material", std::make_shared<behaviour::MaterialReference>("Paint"))
        .Wire("texture", "picture");
    graph.Add("Actions.LoadSoundFromAudioAssetPack", "sound").After("paint").In("assetpack", "sound");
    graph.Add("Actions.Note", "end").After("sound").In("message", "The end");
    graph.Add("Triggers.OnTapTrigger", "tap").In("gameobject", ObjectAt("/ToyCar"));
    graph.Add("Actions.ReloadContentEntry", "reload").After("tap");
    graph.Add("Actions.Note", "never").After("reload").In("message", "Never");
    Publish(graph);
    Open("A test");
    Shot("damaged-texture");
    EXPECT_THAT(Failures(), HasSubstr("No AssetPack with id unknown found for content entry a-test"));
    EXPECT_THAT(Failures(), HasSubstr("No AssetPack with found"));
    // The note is the last link of the chain, so it proves that each failing action before it
    // passed control on.
    EXPECT_EQ(log.Count("note: The end"), 1);

    // Reloading runs the start trigger once more, which brings the second "The end". The node
    // after "reload" belongs to the run that was given up and must stay silent.
    Press("Cabin", 2);
    EXPECT_EQ(log.Count("note: The end"), 2);
    EXPECT_FALSE(log.Contains("note: Never"));
}

}  // namespace
}  // namespace quor::test
