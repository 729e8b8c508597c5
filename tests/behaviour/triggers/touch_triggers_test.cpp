/*
 * Feeds touches into the engine frame by frame and checks which tap, press, click, touch and swipe
 * triggers answer. TouchAt queues one phase and runs a frame, and Press and Swipe build whole
 * gestures from it, returning just the probes performed during that gesture. The fixture supplies
 * what a hit needs, an event system and a camera facing the cube, but leaves the collider out,
 * because several tests are about who adds it. Timing is counted in frames, where 30 frames make
 * half a second.
 */
#include "behaviour/triggers/detectors.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/widgets/event_system.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

using enum TouchPhase;
constexpr Vector2 kMiddle{270, 480}, kCorner{10, 10};

// "/toy/cube" is in the middle of the screen and has no collider.
class TouchTriggersTest : public GraphTest {
protected:
    // The cube is a member with an initialiser, so it exists already when this body gives it a
    // mesh. It stands at the origin, and the camera is five units in front of it.
    TouchTriggersTest() {
        scene().CreateObject("EventSystem").AddComponent<EventSystem>();
        scene().CreateObject("Camera").AddComponent<Camera>().transform().SetPosition({0, 0, -5});
        AddMesh(cube, Mesh::Cube(), nullptr);
    }

    // A probe of the same name with "!" follows it.
    GraphModule& Trigger(const std::string& type, const std::string& id) {
        graph.Add("Test.Probe", id + "!").After(id);
        return graph.Add("Triggers." + type, id);
    }

    void TouchAt(TouchPhase phase, Vector2 point) {
        // Running a frame after each queued touch lets the phases arrive one at a time rather than
        // together.
        engine.input.QueueTouch(0, phase, point);
        Frames();
    }

    Strings Press(int frames, Vector2 release = kMiddle) {
        performed.clear();
        TouchAt(Began, kMiddle);
        // The frame inside TouchAt counts as the first, so the end arrives the given number of
        // frames after the beginning. Press(11) is one frame with Began, ten without a change and
        // then Ended.
        Frames(frames - 1);
        TouchAt(Ended, release);
        return performed;
    }

    Strings Swipe(Vector2 way, int frames = 4, int rests = 0) {
        performed.clear();
        TouchAt(Began, kMiddle);
        Frames(rests);
        // Spreads the way evenly and leaves the last step to Ended: with 4 frames there are moves
        // at 1/4, 2/4 and 3/4, then the end at the full distance. Rests come before the first
        // move.
        for (int i = 1; i < frames; ++i) TouchAt(Moved, kMiddle + way * float(i) / float(frames));
        TouchAt(Ended, kMiddle + way);
        return performed;
    }

    GameObject& cube = root.CreateChild("toy").CreateChild("cube");
    Graph graph;
};

TEST_F(TouchTriggersTest, TheLengthOfAPressChoosesBetweenTapLongPressAndClick) {
    Trigger("OnTapTrigger", "tap").In("gameobject", ObjectAt("/toy"));
    Trigger("OnLongPressTrigger", "half").In("gameobject", ObjectAt("/toy")).In("number", 0.5f);
    // The wired source gives no value, so the trigger falls back to 1 second and fires at 60
    // frames, as the logged "Expected 1" confirms.
    Trigger("OnLongPressTrigger", "second").In("gameobject", ObjectAt("/toy")).Wire("number", "nothing");
    graph.Add("Test.Source", "nothing");
    Trigger("OnClick", "click").In("target", ObjectAt("/toy"));
    Attach(graph);

    // The rows stand on both sides of each limit: 11 frames are still a tap and 12 are not, 29 are
    // too short for half a second and 30 reach it. A click does not depend on the length, but it
    // does need the release to be on the target.
    EXPECT_EQ(Press(11), (Strings{"tap!", "click!"}));
    EXPECT_EQ(Press(12), (Strings{"click!"}));
    EXPECT_EQ(Press(29), (Strings{"click!"}));
    EXPECT_EQ(Press(30), (Strings{"half!", "click!"}));
    EXPECT_EQ(Press(60), (Strings{"half!", "second!", "click!"}));
    EXPECT_TRUE(log.Contains("Current 0.5 Expected 1"));
    EXPECT_EQ(Press(2, kCorner), Strings());
    // The touch lands on the cube, yet the trigger gives the object it was set up with, the cube's
    // parent.
    EXPECT_EQ(Pull("tap").As<behaviour::GameObjectReference>()->FindGameObject(), cube.Parent());
    // Graphs may rely on the positions being zero, whatever was pressed.
    for (const char* trigger : {"tap", "half"}) {
        EXPECT_EQ(Pull(trigger, "screenposition").As<Vector2>(), Vector2());
        EXPECT_EQ(Pull(trigger, "objectposition").As<Vector3>(), Vector3());
    }

    container->UnloadAssetPack(container->GetAssetPackReference());
    EXPECT_EQ(Press(2), Strings());
}

TEST_F(TouchTriggersTest, OnlyATapTriggerAddsCollidersAndOnlyWhereNoneIsActive) {
    GameObject& off = cube.Parent()->CreateChild("off");
    AddMesh(off, Mesh::Cube(), nullptr);
    off.AddComponent<BoxCollider>();
    off.SetActive(false);
    Trigger("OnLongPressTrigger", "press").In("gameobject", ObjectAt("/toy"));
    Trigger("OnClick", "click").In("target", ObjectAt("/toy"));
    Attach(graph);
    // Without a collider there is nothing to hit, and neither the long press nor the click adds
    // one.
    EXPECT_EQ(Press(2), Strings());

    Trigger("OnTapTrigger", "one").In("gameobject", ObjectAt("/toy"));
    Trigger("OnTapTrigger", "two").In("gameobject", ObjectAt("/toy"));
    Attach(graph);
    EXPECT_EQ(Press(2), (Strings{"press!", "one!", "two!", "click!"}));
    // One collider is the switched-off one from above, which did not count as present; the other
    // was added for the cube. Two tap triggers on the same object must not add it twice.
    EXPECT_EQ(root.GetComponentsInChildren<Collider>(Inactive::Include).size(), 2u);
}

TEST_F(TouchTriggersTest, ATargetMayComeLateOrNever) {
    Trigger("OnTapTrigger", "none");
    Trigger("OnClick", "click");
    // The target arrives after two frames, and the three frames below give it time. The cube has
    // no collider until then, so "late!" also shows that one is added on arrival.
    Trigger("OnTapTrigger", "late").Wire("gameobject", "slow");
    graph.Add("Test.Source", "slow").In("frames", 2.f);
    sources["slow"] = std::make_shared<behaviour::GameObjectReference>(cube);
    Attach(graph);
    Frames(3);
    EXPECT_EQ(Press(2), Strings{"late!"});
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(FileLogCount("OnClick with id click failed with msg:\nGameObject is null"), 1);
}

TEST_F(TouchTriggersTest, TouchTriggersTellPhasePlaceAndTheRawObject) {
    cube.AddComponent<BoxCollider>();
    Trigger("OnTouchBeganTrigger", "began");
    Trigger("OnTouchMovedTrigger", "moved");
    Trigger("OnTouchEndedTrigger", "ended");
    Attach(graph);
    Attach(graph);
    // Attaching twice must leave one detector in the scene; a second one would report each touch
    // twice.
    EXPECT_EQ(scene().FindObjectsOfType<OnTouchMonoTrigger>().size(), 1u);
    EXPECT_EQ(Pull("began", "finger").As<float>(), -1);

    RunFor(2);
    // The real clock and the game clock are set far apart, so the 75 read below can come from the
    // real one alone.
    realClock.seconds = 75;  // while game time stood still, say
    // With 2 frames there is one move, halfway at (140, 245), and it misses the cube just as the
    // end in the corner does. That is why the hit is logged once and "ended" has no object.
    EXPECT_EQ(Swipe(kCorner - kMiddle, 2, 3), (Strings{"began!", "moved!", "ended!"}));
    EXPECT_EQ(Pull("began", "gameobject").As<GameObject>().Get(), &cube);
    EXPECT_FALSE(Pull("ended", "gameobject"));
    EXPECT_EQ(Pull("ended", "position").As<Vector2>(), kCorner);
    EXPECT_EQ(Pull("began", "deltatime").As<float>(), 75);
    EXPECT_EQ(log.Count("GameObject hit cube"), 1);

    performed.clear();
    engine.input.QueueTouch(7, Began, kCorner);
    TouchAt(Began, kMiddle);
    TouchAt(Canceled, kMiddle);
    EXPECT_EQ(performed, (Strings{"began!", "began!"}));
    // The queued fingers were 7 and 0, so the output is not the id that the touch was queued with.
    // A cancelled touch fires neither "moved" nor "ended".
    EXPECT_EQ(Pull("began", "finger").As<float>(), 1);
}

// Each swipe tests one limit. The length is a share of the screen, so 0.25 of a width of 540 is
// 135 points, and 134 are too few. The way (200, 40) rises by about 11.3 degrees, outside the
// threshold of 10.
TEST_F(TouchTriggersTest, ASwipeNeedsDirectionLengthSpeedAndOneFinger) {
    cube.AddComponent<BoxCollider>();
    for (const auto& [id, angle] : {std::pair{"right", 0.f}, {"up", 90.f}, {"left", 180.f}})
        Trigger("OnSwipeTrigger", id).In("angle", angle).In("threshold", 10.f).In("length", 0.25f);
    Attach(graph);

    EXPECT_EQ(Swipe({135, 0}), Strings{"right!"});
    EXPECT_EQ(Swipe({134, 0}), Strings());
    EXPECT_EQ(Swipe({200, 40}), Strings());
    EXPECT_EQ(Swipe({-200, 5}), Strings{"left!"});
    // This way has an angle of about -178.6 degrees, which is compared with 180 as it is and so
    // counts as far off, though the direction is nearly the same.
    EXPECT_EQ(Swipe({-200, -5}), Strings()) << "the angle is not wrapped";
    EXPECT_EQ(Swipe({0, 300}, 30, 100), Strings{"up!"}) << "rests do not count";
    // Longer and faster than the swipe before it, but one frame over half a second, so the limit
    // is on the time and not on the speed alone.
    EXPECT_EQ(Swipe({0, 400}, 31), Strings());

    EXPECT_EQ(Pull("up", "startposition").As<Vector2>(), kMiddle);
    EXPECT_EQ(Pull("up", "endposition").As<Vector2>(), kMiddle + Vector2(0, 300));
    EXPECT_FLOAT_EQ(Pull("up", "duration").As<float>(), 0.5f);
    EXPECT_EQ(Pull("up", "gameobject").As<GameObject>().Get(), &cube);
    // Each of the three triggers logs the swipe, whether or not it fires.
    EXPECT_EQ(log.Count("Swipe (270.0, 480.0) -> (405.0, 480.0)"), 3);

    engine.input.QueueTouch(1, Began, kCorner);
    EXPECT_EQ(Swipe({200, 0}), Strings());
}

}  // namespace
}  // namespace quor::test
