/*
 * Checks that a tap on the detected floor places an anchor, and that other input does not. The
 * listener is wired to the plane finder and the finder to the anchor; Enter plays the floor clip
 * with both trackers on, Stroke sends a touch, and the watched events tell whether the anchor was
 * placed.
 */
#include "ar_test.h"
#include "platform/ar/anchor_input_listener.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"

namespace quor {
namespace {

class Ground : public test::ArTest {
protected:
    Ground() {
        finder.anchor = anchor;
        listener.planeFinder = finder;
        Watch(anchor);
    }
    void Enter() {
        // The trackers are there only while the camera runs, so it has to start first.
        Show("floor.mp4");
        session.GroundDetectionTracker()->Start();
        session.PositionalDeviceTracker()->Start();
        RunFor(0.2);
    }
    // Equal points make a tap, different ones a drag.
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
    EXPECT_TRUE(test::Shows(Shot("plane-indicator"), {270, 480}, Color::White()));
    // Projects with the camera's current pose, so each call tells where the anchor appears now.
    const auto onScreen = [&] { return Vector2(view.WorldToScreenPoint(anchor.transform().Position())); };
    Stroke({300, 400}, {300, 400});
    EXPECT_EQ(TakeEvents(), Events{"+Anchor"});
    const Vector2 placedAt = onScreen();
    EXPECT_LT(glm::distance(placedAt, {300, 400}), 3);

    // The clip has turned by 23 degrees half way, and is back where it began after 8 s.
    RunFor(4);
    EXPECT_NEAR(view.transform().EulerAngles().y, 23, 0.3);
    RunFor(4);
    EXPECT_LT(glm::distance(onScreen(), placedAt), 6);

    session.StopCamera();
    Frames();
    Enter();
    // Only the loss is noted: starting again does not bring the old anchor back.
    EXPECT_EQ(TakeEvents(), Events{"-Anchor"});
}

TEST_F(Ground, NothingElsePlacesIt) {
    EXPECT_FALSE(session.PositionalDeviceTracker()) << "no camera";
    Stroke({300, 400}, {300, 400});
    EXPECT_TRUE(finder.planeIndicator->hidden);
    Enter();
    GameObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.CreateChild("Button").AddComponent<Image>();
    // This tap lands on the image in the middle of the window.
    Stroke({270, 480}, {270, 480});
    Stroke({300, 400}, {380, 400});
    // The second finger rests during the other's tap. Its own release, at the point where it
    // began, must not count as a tap either.
    engine.input.QueueTouch(1, TouchPhase::Began, {100, 400});
    Stroke({300, 400}, {300, 400});
    engine.input.QueueTouch(1, TouchPhase::Ended, {100, 400});
    Frames(2);
    finder.SetEnabled(false);
    Stroke({300, 400}, {300, 400});
    // The list was never emptied, so this covers all the attempts above.
    EXPECT_EQ(events, Events{});
    EXPECT_TRUE(finder.planeIndicator->hidden);
}

}  // namespace
}  // namespace quor
