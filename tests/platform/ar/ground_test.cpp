#include "ar_test.h"
#include "platform/ar/anchor_input_listener.h"

namespace quor {
namespace {

class Ground : public test::ArTest {
protected:
    Ground() {
        finder.anchor = anchor;
        listener.planeFinder = finder;
        listener.isOverWidget = [](Vector2 point) { return point.y < 100; };
        Watch(anchor);
    }
    void Enter() {
        Show("floor.mp4");
        session.GroundDetectionTracker()->Start();
        session.PositionalDeviceTracker()->Start();
        RunFor(0.2);
    }
    void Stroke(Vector2 from, Vector2 to) {
        engine.input.QueueTouch(0, TouchPhase::Began, from);
        engine.input.QueueTouch(0, TouchPhase::Ended, to);
        Frames(4);
    }

    Anchor& anchor = scene().CreateObject("Stage").AddComponent<Anchor>();
    PlaneFinder& finder = scene().CreateObject("Finder").AddComponent<PlaneFinder>();
    AnchorInputListener& listener = finder.gameObject().AddComponent<AnchorInputListener>();
};

TEST_F(Ground, ATapPlacesTheAnchorAndItStaysWhileTheCameraMoves) {
    Enter();
    EXPECT_FALSE(finder.planeIndicator->hidden);
    const auto onScreen = [&] { return Vector2(view.WorldToScreenPoint(anchor.transform().Position())); };
    Stroke({300, 400}, {300, 400});
    EXPECT_EQ(TakeEvents(), Events{"+Anchor"});
    const Vector2 placedAt = onScreen();
    EXPECT_LT(glm::distance(placedAt, {300, 400}), 3);

    // The clip turns by 24 degrees and is back where it began after 8 s.
    RunFor(4);
    EXPECT_NEAR(view.transform().EulerAngles().y, 24, 1);
    RunFor(4);
    EXPECT_LT(glm::distance(onScreen(), placedAt), 6);

    session.StopCamera();
    Frames();
    Enter();
    EXPECT_EQ(TakeEvents(), Events{"-Anchor"});
}

TEST_F(Ground, NothingElsePlacesIt) {
    EXPECT_FALSE(session.PositionalDeviceTracker()) << "no camera";
    Stroke({300, 400}, {300, 400});
    EXPECT_TRUE(finder.planeIndicator->hidden);
    Enter();
    Stroke({300, 50}, {300, 50});
    Stroke({300, 400}, {380, 400});
    engine.input.QueueTouch(1, TouchPhase::Began, {100, 400});
    Stroke({300, 400}, {300, 400});
    engine.input.QueueTouch(1, TouchPhase::Ended, {100, 400});
    Frames(2);
    finder.SetEnabled(false);
    Stroke({300, 400}, {300, 400});
    EXPECT_EQ(events, Events{});
    EXPECT_TRUE(finder.planeIndicator->hidden);
}

}  // namespace
}  // namespace quor
