/*
 * Runs small behaviour graphs frame by frame to check actions that wait, branch and write
 * variables. Each graph starts from a trigger and ends in probes whose ids collect in performed;
 * Test.Source modules supply values from the shared sources map and can take some frames to
 * answer. A step that waits holds back what follows it, and a setter that fails keeps it from
 * running. Since performed, pulled and sources outlive a graph, the loops reset what they check
 * before attaching the next one.
 */
#include "behaviour/value_json.h"
#include "support/graphs/graph_test.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

using namespace behaviour;
using FlowActionsTest = GraphTest;
using VariableActionsTest = GraphTest;

TEST_F(FlowActionsTest, WaitHoldsTheChainForWholeFramesOrGameTime) {
    // Frames are rounded up, so 1.01 waits 2, and zero or less passes at once. Seconds differ:
    // even -1 costs one frame.
    const std::tuple<std::string, float, int> cases[] = {{"FRAMES", -3, 0},   {"FRAMES", 0, 0},
                                                         {"FRAMES", 1.01, 2}, {"FRAMES", 2, 2},
                                                         {"SECONDS", -1, 1},  {"SECONDS", 0.49, 30}};
    for (const auto& [unit, length, expected] : cases) {
        Graph graph;
        graph.Add("Triggers.OnStartTrigger", "start");
        graph.Add("Actions.Wait", "wait").After("start").Option("unit", unit).In("value", length);
        graph.Add("Test.Probe", "done").After("wait", "onwaited");
        // Clearing must come before Attach, because a chain that need not wait runs its probe
        // inside Attach.
        performed.clear();
        Attach(graph);
        int frames = 0;
        // The count stays 0 if the probe has already run; the limit of 100 ends the loop if it
        // never does.
        for (; performed.empty() && frames < 100; ++frames) Frames();
        EXPECT_EQ(frames, expected) << length << " " << unit;
    }
}

TEST_F(FlowActionsTest, OverlappingRunsOfBoolCheckEachFireOneExit) {
    Graph graph;
    graph.Add("Test.Trigger", "go");
    graph.Add("Test.Source", "late").In("frames", 2.f);
    graph.Add("Actions.BoolCheck", "check").After("go").Wire("bool", "late");
    graph.Add("Test.Probe", "yes").After("check", "true");
    graph.Add("Test.Probe", "no").After("check", "false");
    Attach(graph);
    sources["late"] = true;
    // The source takes 2 frames. This run ends its wait in the second frame, while the source is
    // still true; the run fired one frame later ends after it has turned false. Each run must keep
    // its own wait and use the value found at the end of it.
    Fire("go");
    Frames();
    Fire("go");
    Frames();
    sources["late"] = false;
    Frames(3);
    EXPECT_EQ(performed, (Strings{"yes", "no"}));
}

// Either input of the sum waits in turn: the setter, and with it the chain, waits for the sum.
TEST_F(VariableActionsTest, ASetterWaitsForAValueThatTakesFrames) {
    for (const std::string late : {"a", "b"}) {
        SCOPED_TRACE(late);
        Graph graph;
        graph.Add("Test.Trigger", "go");
        graph.Variable("Number", "variable");
        graph.Add("Test.Source", "a").In("frames", late == "a" ? 2.f : 0.f);
        graph.Add("Test.Source", "b").In("frames", late == "b" ? 2.f : 0.f);
        graph.Add("Functions.NumberOperation", "sum")
            .Option("operation", "PLUS")
            .Wire("valueA", "a")
            .Wire("valueB", "b");
        graph.Add("Actions.SetNumber", "set")
            .After("go")
            .Wire("value", "sum")
            .Wire("numberreference", "variable");
        graph.Add("Test.Probe", "next").After("set");
        sources = {{"a", 2.f}, {"b", 3.f}};
        performed.clear();
        pulled.clear();
        Attach(graph);
        Fire("go");
        Frames();
        EXPECT_TRUE(performed.empty());
        EXPECT_EQ(Pull("variable").As<float>(), 0);
        Frames(2);
        EXPECT_EQ(performed, Strings{"next"});
        EXPECT_EQ(Pull("variable").As<float>(), 5);
        // Each source is pulled just once in spite of the wait: the sum does not ask a again while
        // b is late.
        EXPECT_EQ(pulled, (Strings{"a", "b"}));
    }
}

TEST_F(VariableActionsTest, EachWritesItsKindOfVariableOrFailsWithoutFiring) {
    // One setter with the value it gets. An empty error means that it must write and fire;
    // otherwise it must log that text and not fire.
    struct Case {
        std::string action, input, variable;
        Value value;
        std::string error;
    };
    const std::string own = "Quor.Behaviour.Variables.";
    const Case cases[] = {
        {"SetAssetPack", "assetpackreference", "AssetPackObject", std::make_shared<AssetPackReference>()},
        {"SetBool", "boolreference", "Bool", true},
        {"SetColor", "colorreference", "Color", HtmlColor("red")},
        {"SetGameObject", "gameobjectreference", "Video", ObjectAt("")},
        {"SetMaterial", "materialreference", "Material", std::make_shared<MaterialReference>()},
        {"SetNumber", "numberreference", "Number", 3.f},
        {"SetString", "stringreference", "Animation", "walk"},
        {"SetTexture", "texturereference", "Texture", std::make_shared<TextureReference>()},
        {"SetVector2", "vector2reference", "Vector2", Vector2(1)},
        {"SetVector3", "vector3reference", "Vector3", Vector3(1)},
        {"SetVector4", "vector4reference", "Vector4", Vector4(1)},
        {"SetAudio", "audioreference", "Audio", std::make_shared<AudioReference>(),
         "Invalid Type! Cant set a value with type " + own + "AudioReference to " + own + "Audio"},
        {"SetVideo", "videoreference", "Video", std::make_shared<VideoReference>(),
         "Invalid Type! Cant set a value with type " + own + "VideoReference to " + own + "Video"},
        {"SetString", "stringreference", "String", Value(), "There is no value to write"},
        {"SetNumber", "numberreference", "", 3.f, "is not connected to a variable"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.action);
        Graph graph;
        graph.Add("Triggers.OnStartTrigger", "start");
        graph.Add("Test.Source", "value");
        GraphModule& set = graph.Add("Actions." + one.action, "set").After("start").Wire("value", "value");
        // An empty variable name leaves the reference input unwired, as the last row needs for its
        // error.
        if (!one.variable.empty()) {
            graph.Variable(one.variable, "variable");
            set.Wire(one.input, "variable");
        }
        graph.Add("Test.Probe", "next").After("set");
        sources["value"] = one.value;
        performed.clear();
        Attach(graph);
        EXPECT_EQ(performed.empty(), !one.error.empty());
        if (one.error.empty()) {
            EXPECT_EQ(ToJson(Pull("variable")), ToJson(one.value));
            // Equal JSON could also come from a copy; this demands the very same shared object.
            EXPECT_EQ(Pull("variable").Shared(), one.value.Shared());
        } else {
            EXPECT_EQ(FileLogCount(one.error), 1);
        }
    }
}

}  // namespace
}  // namespace quor::test
