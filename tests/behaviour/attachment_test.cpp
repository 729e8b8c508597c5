/*
 * Covers what happens when a pack's graphs are attached to an object: stored sockets are merged
 * into each module, edges are resolved by id, and start triggers fire. Most tests build a graph,
 * attach it, and judge it by the probes that ran, the values pulled or the errors logged. A stored
 * graph serves as a pattern from which every attachment gets its own modules, so edges added in
 * code have to be made before attaching. Mistakes in a graph are reported without stopping the
 * rest of it.
 */
#include "behaviour/behaviour_repository.h"
#include "behaviour/workflow_behaviour.h"
#include "support/graphs/graph_test.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

using namespace behaviour;
using AttachmentTest = GraphTest;

TEST_F(AttachmentTest, ReportsSocketsThatDoNotFitAndGoesOn) {
    struct Case {
        std::string type, key, json, error;
    };
    // Each case replaces one stored property of module "m". An empty object in a list leaves the
    // socket at that position as the module declares it, so [{},{...}] alters just the second one,
    // while [{},{}] is wrong for Functions.Not by its length alone.
    const Case cases[] = {
        {"Functions.Not", "input", "[{},{}]",
         "Input size mismatch. Module Quor.Behaviour.Functions.Not with id m expected 1 input parametres but "
         "has 2"},
        {"Functions.Not", "output", "[{},{}]",
         "Output size mismatch. Module Quor.Behaviour.Functions.Not with id m expected 1 output parametres "
         "but has 2"},
        {"Functions.Not", "input", R"([{"inputID":"x"}])",
         "Expected a input socket with name in and type System.Boolean. But was not found!"},
        {"Functions.Not", "input", R"([{"valueType":"System.String"}])",
         "Param type mismatch. Module Quor.Behaviour.Functions.Not with id m on socket in expected type "
         "System.Boolean but has type System.String"},
        {"Actions.SetNumber", "input", R"([{},{"inputID":"numberreference","valueType":"System.Single"}])",
         "Param type mismatch. Module Quor.Behaviour.Actions.SetNumber with id m on socket numberreference "
         "expected "
         "type ByReference but has type ByValue"},
        {"Actions.SetBool", "input",
         R"([{},{"$type":"Quor.Behaviour.InReference","targetBehaviourID":"not","targetOutputID":"result"}])",
         "The InReference boolreference is connected to output result of module not, which is not a "
         "reference"},
        {"Functions.Not", "input", R"([{"targetBehaviourID":"gone"}])",
         "Invalid connection. The connected module with the id gone was not found"},
        {"Functions.Not", "input", R"([{"targetBehaviourID":"not","targetOutputID":"x"}])",
         "Invalid output ID 'x' for module Quor.Behaviour.Functions.Not with id not."},
        {"Test.Trigger", "triggerOutputs", "[]",
         "WorkflowModule Quor.Behaviour.Test.Trigger has 0 output triggers but expected 1."},
        {"Test.Trigger", "triggerOutputs", R"([{"triggerOutputID":"x"}])",
         "WorkflowModule Quor.Behaviour.Test.Trigger has output trigger with id x was not expected to have "
         "that one."},
        {"Test.Probe", "triggerInputs", "null",
         "Invalid OutTrigger id \"action\" on WorkflowModule Quor.Behaviour.Test.Probe"},
        {"Variables.Number", "value", "1",
         "Invalid output ID 'number' for module Quor.Behaviour.Variables.Number with id m."},
    };
    for (const Case& one : cases) {
        Graph graph;
        graph.Add(one.type, "m").Raw(one.key, one.json);
        // A type that nobody knows must not count as an error, or the check for exactly one would
        // fail.
        graph.Add("Actions.FromTheFuture", "unknown");
        // Some cases connect to this module, so it has to be present in every graph.
        graph.Add("Functions.Not", "not");
        graph.Add("Triggers.OnStartTrigger", "start");
        graph.Add("Test.Probe", "ran").After("start");
        log.Clear();
        Attach(graph);
        // Must end the test on failure, because the next line reads the first error.
        ASSERT_EQ(log.Errors().size(), 1) << one.error;
        EXPECT_TRUE(log.Contains(one.error)) << log.Errors().front();
    }
    // The probes add up over the loop: one run for each case shows that its graph started in spite
    // of the error.
    EXPECT_EQ(performed.size(), std::size(cases));
}

TEST_F(AttachmentTest, MergesSocketsByPositionAndMatchesThemById) {
    Graph graph;
    // The sockets are stored in reverse. The operation finds them by id, so it computes 0 - 2.5 =
    // -2.5; going by position would give 2.5. valueA has no stored default and counts as 0.
    graph.Add("Functions.NumberOperation", "swapped").Option("operation", "MINUS").Raw("input", R"([
        {"inputID":"valueB","defaultValue":{"$content":2.5,"$type":"System.Single"}},
        {"inputID":"valueA","$type":"Quor.Behaviour.InValue"}])");
    graph.Add("Functions.Not", "null default").Raw("input", R"([{"defaultValue":null}])");
    graph.Add("Functions.Not", "no inputs").Raw("input", "null");
    graph.Add("Functions.Not", "broken").Raw("input", "[{},{}]");
    Attach(graph);
    EXPECT_EQ(Pull("swapped").As<float>(), -2.5f);
    // Three kinds of damage end differently: a null default and a missing list throw when pulled,
    // while a list of the wrong length leaves the output without a getter, so the pull gives an
    // empty value and a log entry.
    EXPECT_THROW(Pull("null default"), NullReferenceError);
    EXPECT_THROW(Pull("no inputs"), Error);
    EXPECT_FALSE(Pull("broken"));
    EXPECT_TRUE(log.Contains("OutValue result with type System.Boolean was not linked to a Getter Function"));
    // The socket holds a number, and asking for another type throws instead of converting.
    EXPECT_THROW((void)Module("swapped").GetInputValue("valueA").GetValue<Vector3>(), InvalidCastError);
}

TEST_F(AttachmentTest, AnEdgeFindsTheFirstModuleOfItsIdHoweverLong) {
    const std::string longer(70, 'l');
    Graph graph;
    graph.Variable("Number", "twin", "1");
    graph.Variable("Number", "twin", "2");
    graph.Variable("Number", longer, "3");
    graph.Add("Functions.NumberOperation", "sum")
        .Option("operation", "PLUS")
        .Wire("valueA", "twin")
        .Wire("valueB", longer);
    Attach(graph);
    // The first twin gives 1 + 3 = 4; the second would have made it 5.
    EXPECT_EQ(Pull("sum").As<float>(), 4.f);
}

TEST_F(AttachmentTest, AnActionWithoutItsOutputTriggerSaysSoEachTime) {
    Graph graph;
    graph.Add("Test.Trigger", "go");
    // Two edges from the same trigger make the probe run twice for one firing, and each run logs
    // its missing output.
    graph.Add("Test.Probe", "a").After("go").After("go").Raw("triggerOutputs", "[]");
    Attach(graph);
    Fire("go");
    EXPECT_EQ(
        FileLogCount("<color=red>Behavior runtime exception: Invalid trigger id action on workflow moudle "
                     "Quor.Behaviour.Test.Probe</color>"),
        2);
}

TEST_F(AttachmentTest, StartsOneGraphAfterTheOtherAndKeepsThemApart) {
    Graph first, second;
    // "elsewhere" exists in the second graph alone. If edges reached across graphs, "one" would
    // run twice.
    first.Add("Test.Probe", "one").After("start").After("elsewhere");
    // The trigger comes after the probe that refers to it, so edges cannot depend on the order of
    // modules.
    first.Add("Triggers.OnStartTrigger", "start");
    second.Add("Triggers.OnStartTrigger", "elsewhere");
    second.Add("Test.Probe", "two").After("elsewhere");
    EXPECT_EQ(Attach(*PackOf({first, second}), root).GetContentEntry(), entry);
    EXPECT_EQ(performed, (Strings{"one", "two"}));
}

TEST_F(AttachmentTest, EachAttachmentRunsAFaithfulCopyOfItsOwn) {
    Graph graph;
    graph.Variable("SceneObject", "variable", R"({"assetPath":""})");
    graph.Add("Functions.GetGameObjectPosition", "position")
        .Option("space", "world")
        .In("gameObject", ObjectAt(""));
    // The wait is also connected to its own output, a loop that copying has to get through and
    // reproduce.
    graph.Add("Actions.Wait", "wait").Option("unit", "SECONDS").In("value", 2.f).After("wait", "onwaited");
    graph.Add("IO.TriggerBehaviourOutput", "out").After("wait", "onwaited");
    graph.Global("global", "score", "System.Single");
    const AssetPackPtr pack = PackOf({graph});

    const ModuleList& patterns = pack->behaviours.graphs.front();
    // Comparing the JSON covers what is stored of every module, both after cloning and after a
    // round trip through text.
    EXPECT_EQ(ToJson(CloneModules(patterns)), ToJson(patterns));
    EXPECT_EQ(ToJson(FromJson<ModuleList>(ToJson(patterns))), ToJson(patterns));

    GameObject& other = scene().CreateObject("root");
    // The two roots share a name, so their positions are what tells the attachments apart.
    other.transform().SetPosition({1, 2, 3});
    const auto first = Attach(*pack, root).Graphs().front();
    Attach(*pack, other);
    // Pull asks the graph attached last. The first one is asked through its own modules, and must
    // still answer for the object it was attached to.
    EXPECT_EQ(Pull("position").As<Vector3>(), Vector3(1, 2, 3));
    EXPECT_EQ(Await(first->GetBehaviourByID("position")->GetOutputValue("position").GetValue()).As<Vector3>(),
              Vector3());
    const Value held = Await(first->GetBehaviourByID("variable")->GetOutputValue("gameobject").GetValue());
    EXPECT_EQ(&held.As<GameObjectReference>()->GetGameObject(), &root);
}

TEST_F(AttachmentTest, EdgesCanBeAddedInCode) {
    Graph graph;
    graph.Add("Triggers.OnStartTrigger", "start");
    graph.Add("Functions.Not", "not");
    graph.Add("Actions.BoolCheck", "check");
    graph.Add("Functions.Math", "math");
    graph.Add("Test.Probe", "yes").After("check", "true");
    const AssetPackPtr pack = PackOf({graph});
    // Indices follow the order of the Add calls above. The cast to a reference throws if a module
    // is of another type.
    const auto module = [&](int index) -> auto& {
        return dynamic_cast<BaseBehaviour&>(*pack->behaviours.graphs[0][index]);
    };

    auto& check = dynamic_cast<BranchingAction&>(module(2));
    check.GetTriggerInput().AddConnection(dynamic_cast<Trigger&>(module(0)), "action");
    // With no input of its own, Functions.Not gives true, so the check takes the branch that leads
    // to "yes".
    check.GetInputValue("bool").AddConnection(module(1), "result");
    // The refused connection leaves the earlier one in place, or the probe below would not run.
    EXPECT_THROW(check.GetInputValue("bool").AddConnection(module(3), "result"), InvalidCastError);
    Attach(*pack, root);
    EXPECT_EQ(performed, Strings{"yes"});
    EXPECT_THROW((void)Module("math").GetOutputValue("result").GetValue<bool>(), InvalidCastError);
}

TEST_F(AttachmentTest, UnloadingAnotherPackOnlyCallsTheHook) {
    Graph graph;
    graph.Add("Test.Trigger", "go");
    graph.Add("Test.Probe", "alive").After("go");
    Attach(graph).OnUnLoad = [&](auto) { performed.push_back("hook"); };
    // The reference names another object, so the hook is called but the graph attached to root
    // stays alive.
    container->UnloadAssetPack(std::make_shared<AssetPackReference>(&root.CreateChild("other")));
    Fire("go");
    root.Destroy();
    Frames();
    // Destroying the root adds no second "hook": it is called for an unload, not for the end of
    // the object.
    EXPECT_EQ(performed, (Strings{"hook", "alive"}));
}

}  // namespace
}  // namespace quor::test
