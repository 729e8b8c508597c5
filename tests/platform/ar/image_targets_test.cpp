/*
 * Follows picture targets as they are found and lost, both from a local dataset and from a cloud
 * source, using the demo's pictures and clips. ActivateDemoDataset loads and watches the local
 * targets; AddCloud wires up a recognizer that puts its results on one shared target. Both write
 * to the same event list, so a case can change the picture with Show, let time run and compare the
 * order of what happened.
 */
#include <thread>

#include "ar_test.h"
#include "platform/ar/cloud_recognizer.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"

namespace quor {
namespace {

class ImageTargets : public test::ArTest {
protected:
    std::vector<Trackable*> ActivateDemoDataset() {
        DataSet dataSet;
        EXPECT_TRUE(dataSet.Load("demo/files/demo-markers.xml"));
        EXPECT_TRUE(session.objectTracker.ActivateDataSet(dataSet));
        // Activating the same dataset twice is refused, so its targets exist once.
        EXPECT_FALSE(session.objectTracker.ActivateDataSet(dataSet));
        for (Trackable* target : session.Trackables()) Watch(*target);
        return session.Trackables();
    }

    // Like the app, it tracks each result on one target. Results are noted as "?id".
    CloudRecognizer& AddCloud() {
        auto& target = scene().CreateObject("Cloud Target").AddComponent<ImageTarget>();
        Watch(target);
        auto& cloud = scene().CreateObject("Cloud").AddComponent<CloudRecognizer>();
        cloud.SetTargetSource([this] {
            // The list is read at each call, so a case may fill it later and call Refresh. While
            // it is empty, the error reaches onInitError and is noted as "offline".
            if (listed.empty()) throw Error("offline");
            std::vector<CloudTarget> targets;
            for (const std::string& name : listed) {
                // The name is captured by value, because the loader runs after the loop variable
                // is gone.
                targets.push_back({name, "1", [this, name] {
                                       ++picturesLoaded;
                                       const auto file = ReadFile("demo/files/marker-" + name + ".jpg");
                                       // A missing file yields text that cannot be decoded as a
                                       // picture.
                                       return Task<std::string>::FromResult(file.value_or("no picture"));
                                   }});
            }
            return Task<std::vector<CloudTarget>>::FromResult(std::move(targets));
        });
        cloud.onInitError.Add([this](const std::string& error) { events.push_back(error); });
        cloud.onNewSearchResult.Add([&](const TargetSearchResult& result) {
            events.push_back("?" + result.uniqueTargetId);
            // The shared target is freed from its last result before it takes the new one.
            // Recognition then goes off, so no further result comes until a case turns it on
            // again.
            session.objectTracker.targetFinder.ClearTrackables();
            session.objectTracker.targetFinder.EnableTracking(result, target.gameObject());
            cloud.SetRecognitionEnabled(false);
        });
        cloud.SetRecognitionEnabled(true);
        return cloud;
    }

    std::vector<std::string> listed;
    int picturesLoaded = 0;
};

TEST_F(ImageTargets, TheDemoClipShowsEachMarkerOnceInTurn) {
    GameObject& cube = ActivateDemoDataset().at(0)->gameObject().CreateChild("Cube");
    cube.transform().SetLocalPosition({0, 0.2f, 0});
    cube.transform().SetLocalScale(Vector3(0.4f));
    const Color green{0, 1, 0, 1};
    const auto paint = std::make_shared<Material>(*Shader::Find("Unlit/Color"));
    paint->SetMainColor(green);
    AddMesh(cube, Mesh::Cube(), paint);
    listed = {"harbour", "garden"};
    AddCloud();
    Show("desk.mp4");
    RunFor(16);
    // The fixture's camera optics have a tilt of 50 degrees, which the view takes over.
    EXPECT_NEAR(view.transform().EulerAngles().x, 50, 0.5);
    EXPECT_TRUE(test::Shows(Shot("on-marker"), {270, 480}, green));
    RunFor(10);
    EXPECT_FALSE(test::Shows(Shot(), {270, 480}, green));
    RunFor(6);
    // Only garden has a "?", as it comes from the cloud. Harbour is listed there too, but
    // recognition is off by the time it appears, so the dataset alone finds it.
    EXPECT_EQ(events, (Events{"?garden", "+garden", "-garden", "+harbour", "-harbour", "+orbit", "-orbit"}));
    EXPECT_EQ(log.Errors(), Events{});
}

TEST_F(ImageTargets, TheTargetLiesOnItsPictureInAnyWindowShape) {
    Transform& target = ActivateDemoDataset().at(0)->transform();
    target.SetLocalScale(Vector3(10));
    // The camera shows nothing but the marker, 4 by 3, and its picture covers the window.
    Show("marker-harbour.jpg");
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(1600, 600)}) {
        device.screen = {width, height};
        Frames(4);
        // The picture is scaled to cover the window: 540 by 960 needs a width of max(540, 1280) =
        // 1280, and 1600 by 600 needs max(1600, 800) = 1600. The target is 10 units wide, so the
        // point (1, 0, 2) lies 0.1 and 0.2 of that width from the middle, at (398, 736) in the
        // first window.
        const float across = std::max(float(width), float(height) * 4 / 3);
        const Vector2 expected = device.screen.Size() / 2.f + Vector2(0.1f, 0.2f) * across;
        EXPECT_LT(glm::distance(Vector2(view.WorldToScreenPoint({1, 0, 2})), expected), 1);
    }
    EXPECT_TRUE(view.background);
    // The target stays at the origin; it is the camera that is placed around it.
    EXPECT_EQ(target.Position(), Vector3());
}

TEST_F(ImageTargets, OnlyRealChangesAreReported) {
    Trackable& harbour = *ActivateDemoDataset().at(0);
    EXPECT_EQ(harbour.gameObject().name, "New Game Object");
    EXPECT_TRUE(harbour.gameObject().hidden);
    Show("marker-harbour.jpg");
    Frames(2);
    EXPECT_EQ(TakeEvents(), Events{"+harbour"});
    EXPECT_FALSE(harbour.gameObject().hidden);

    // No frame runs between these stops and starts, so none of them may show up as a loss.
    session.StopCamera();
    session.StartCamera();
    session.objectTracker.Stop();
    EXPECT_TRUE(session.objectTracker.Start());
    engine.SetPaused(true);
    engine.SetPaused(false);
    Show("marker-old-town.jpg");
    // A gap of 0.1 s is bridged without an event, while the 0.5 s of another picture further down
    // does lose the target.
    RunFor(0.1);
    Show("marker-harbour.jpg");
    RunFor(1);
    EXPECT_EQ(TakeEvents(), Events{});

    // A handler added while the target is visible is told so at once. Harbour now has two
    // handlers, hence the two "-harbour" at the end.
    Watch(harbour);
    EXPECT_EQ(TakeEvents(), Events{"+harbour"}) << "a late handler";
    Show("marker-orbit.jpg");
    RunFor(0.5);
    session.StopCamera();
    Frames();
    EXPECT_EQ(TakeEvents(), (Events{"-harbour", "-harbour", "+orbit", "-orbit"}));
    EXPECT_FALSE(view.background);
}

TEST_F(ImageTargets, TheCloudReportsOnlyWhileOnAndOutlivesBadSources) {
    CloudRecognizer& cloud = AddCloud();
    const auto showFor1s = [&](const std::string& name) {
        Show("marker-" + name + ".jpg");
        RunFor(1);
        return TakeEvents();
    };
    EXPECT_EQ(showFor1s("garden"), Events{"offline"});
    listed = {"damaged", "garden", "old-town"};
    cloud.Refresh();
    EXPECT_EQ(showFor1s("garden"), (Events{"?garden", "+garden"}));
    EXPECT_EQ(log.Count("Skipped the marker 'damaged'"), 1);
    // Recognition went off with the first result, so old-town is not reported and garden is merely
    // lost. Garden then returns without a "?", since it is still being tracked.
    EXPECT_EQ(showFor1s("old-town"), Events{"-garden"});
    EXPECT_EQ(showFor1s("garden"), Events{"+garden"});

    cloud.SetRecognitionEnabled(true);
    // The handler notes the new result before it clears the old one, so "?old-town" comes ahead of
    // "-garden".
    EXPECT_EQ(showFor1s("old-town"), (Events{"?old-town", "-garden", "+old-town"}));
    session.objectTracker.targetFinder.ClearTrackables();
    cloud.SetRecognitionEnabled(true);
    // Clearing by hand loses the target first, and the same picture is then reported afresh.
    EXPECT_EQ(showFor1s("old-town"), (Events{"-old-town", "?old-town", "+old-town"}));
    // One load each for damaged, garden and old-town, however often recognition was turned on.
    EXPECT_EQ(picturesLoaded, 3);
}

TEST_F(ImageTargets, WorksWithoutWaitingForTheWorkersAndLosesTheTargetWithTheCamera) {
    InstallCamera(false);
    EXPECT_FALSE(DataSet().Load("demo/files/marker-orbit.jpg"));
    ActivateDemoDataset();
    // Without lockstep the workers take real time, so each step sleeps for a millisecond. The
    // count is a total, as the list is not emptied in between.
    const auto runUntilEvents = [&](std::size_t count) {
        RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return events.size() >= count;
        });
    };
    Show("marker-orbit.jpg");
    runUntilEvents(1);
    Show("missing.mp4");
    runUntilEvents(2);
    EXPECT_EQ(events, (Events{"+orbit", "-orbit"}));
    EXPECT_NE(session.CameraProblem(), "");
}

}  // namespace
}  // namespace quor
