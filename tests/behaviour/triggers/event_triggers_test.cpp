/*
 * Attaches graphs of event triggers, causes the events and compares the order in which probes were
 * performed. Trigger pairs a trigger with a probe named after it, so "open" shows up as "open!" in
 * the shared list, and Fired counts those entries. The list grows over the whole test and over
 * several attached graphs, so a test clears it before a new phase.
 */
#include <algorithm>

#include "behaviour/triggers/multi_target_handler.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

class EventTriggersTest : public GraphTest {
protected:
    // A probe of the same name with "!" follows it.
    GraphModule& Trigger(const std::string& type, const std::string& id) {
        // The probe refers to a trigger that is added a line later, so edges are named by id and
        // don't depend on the order of adding.
        graph.Add("Test.Probe", id + "!").After(id);
        return graph.Add("Triggers." + type, id);
    }

    long Fired(const std::string& id) const { return std::ranges::count(performed, id + "!"); }

    Graph graph;
};

TEST_F(EventTriggersTest, LifecycleTriggersFollowTheirObject) {
    GameObject& cube = root.CreateChild("cube");
    for (const std::string kind : {"Load", "Update", "FixedUpdate", "Unload"})
        Trigger("On" + kind + "Trigger", kind).In("gameobject", ObjectAt("/cube"));
    // This trigger gets no object at all and is expected to stay silent, not to fall back to some
    // other object.
    Trigger("OnUpdateTrigger", "lost");
    Attach(graph);
    // Nothing may fire while the object is inactive, "Load" included; it comes first once the
    // object is switched on.
    cube.SetActive(false);
    Frames(6);
    EXPECT_EQ(performed, Strings());

    cube.SetActive(true);
    Frames(60);
    EXPECT_EQ(performed.front(), "Load!");
    EXPECT_EQ(Fired("Update"), 60);
    // Fixed updates keep their own beat, about 50 in these 60 frames, and the tolerance of 1
    // allows for where the beat falls.
    EXPECT_NEAR(Fired("FixedUpdate"), 50, 1);
    EXPECT_EQ(Fired("Unload") + Fired("lost"), 0);
    EXPECT_EQ(Pull("Update").As<behaviour::GameObjectReference>()->FindGameObject(), &cube);

    // The object has been loaded for the first graph already, and that graph fires no more.
    Attach(graph);
    performed.clear();
    cube.Destroy();
    Frames(3);
    EXPECT_EQ(Fired("Load"), 0);
    // Both graphs write to the same list, so a count of 1 shows two things: the object still had
    // one update after Destroy was called, and the first graph added none of its own.
    EXPECT_EQ(Fired("Update"), 1);
    EXPECT_EQ(Fired("Unload"), 1);
}

TEST_F(EventTriggersTest, AnObjectTriggerHandsOnAnObjectThatTakesFrames) {
    root.CreateChild("cube");
    graph.Add("Test.Source", "late").In("frames", 2.f);
    Trigger("OnUpdateTrigger", "Update").Wire("gameobject", "late");
    sources["late"] = ObjectAt("/cube");
    Attach(graph);
    const behaviour::Value handed = Pull("Update");
    EXPECT_EQ(handed.GetType(), sources["late"].GetType());
    // Compares the shared pointers, so the trigger has to pass on the very object it was given and
    // not an equal copy.
    EXPECT_EQ(handed.Shared(), sources["late"].Shared());
}

TEST_F(EventTriggersTest, AMessageMustMatchExactly) {
    Trigger("OnMessageReceived", "open").In("message", "open");
    Trigger("OnMessageReceived", "empty").In("message", "");
    Trigger("OnMessageReceived", "absent");
    // A number is wired to a text input, so this trigger fails on each of the five messages, which
    // makes the five errors below. The other three triggers still get every message and log it,
    // hence the count of 3 for "Open".
    Trigger("OnMessageReceived", "broken").Wire("message", "number");
    graph.Variable("Number", "number");
    Attach(graph);
    for (const char* message : {"Open", "open ", "open", ""}) bus.SendBehaviourMessage(message);
    // A missing message is different from an empty one: it fires "absent", which has no text set,
    // while "" fires "empty".
    bus.SendBehaviourMessage(std::nullopt);
    EXPECT_EQ(performed, (Strings{"open!", "empty!", "absent!"}));
    EXPECT_EQ(log.Count("message recieved: Open"), 3);
    EXPECT_EQ(log.Errors().size(), 5u);

    container->Destroy();
    Frames();
    bus.SendBehaviourMessage("late");
    EXPECT_FALSE(log.Contains("late"));
}

TEST_F(EventTriggersTest, MarkerMovesTakeTurnsAndThoseOfLostMarkersAreDropped) {
    for (const std::string kind : {"Found", "Lost", "Moved"})
        Trigger("OnMarkerGroupMember" + kind + "Trigger", kind);
    Attach(graph);  // a scene without markers is no error
    auto& markers = scene().CreateObject("markers").AddComponent<MultiTargetHandler>();
    Attach(graph);
    RunFor(1);

    // Moves that wait are merged per marker: of three for "a" the last one, x = 3, is kept. "b"
    // waits separately and has its turn later, so six frames give one event and the following
    // second brings the other.
    for (const float x : {1.f, 2.f, 3.f}) markers.InformMoved("a", {x, 0, 0});
    markers.InformMoved("b", {9, 0, 0});
    Frames(6);
    EXPECT_EQ(Fired("Moved"), 1);
    EXPECT_EQ(Pull("Moved", "position").As<Vector3>().x, 3);
    RunFor(1);
    EXPECT_EQ(Fired("Moved"), 2);
    EXPECT_EQ(Pull("Moved").As<std::string>(), "b");

    performed.clear();
    markers.InformLost("a");
    markers.InformLost("a");
    // Both losses are reported, and the move of the first round is not. "Moved!" appears after the
    // second "Found!", so losing a marker twice does not hold back two moves.
    for (int i = 0; i < 2; ++i) {
        markers.InformFound("a");
        markers.InformMoved("a", {});
        RunFor(1);
    }
    EXPECT_EQ(performed, (Strings{"Lost!", "Lost!", "Found!", "Found!", "Moved!"}));
    EXPECT_EQ(Pull("Lost").As<std::string>(), "a");
    EXPECT_EQ(log.Errors(), Strings());
}

TEST_F(EventTriggersTest, TheDialogButtonTriggerIsAcceptedAndGivesNothing) {
    Trigger("OnDialogButtonTrigger", "button");
    Attach(graph);
    EXPECT_EQ(log.Errors(), Strings());
    EXPECT_FALSE(Pull("button", "clickedbutton"));
    EXPECT_TRUE(log.Contains("was not linked to a Getter Function"));
}

}  // namespace
}  // namespace quor::test
