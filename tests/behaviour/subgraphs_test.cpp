/*
 * Embeds graph definitions in other graphs through BehaviourInstance modules and checks state,
 * trigger order and failure handling. Definitions are built as ordinary Graph objects and
 * registered by id with Define; a host graph then names them in "packageID" and is attached. Wired
 * connects the outer sockets to modules inside the definition by fixed ids, so the definitions and
 * the JSON in Wired have to agree on "enter", "step", "sum" and "leave".
 */
#include <fmt/core.h>

#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

class SubGraphsTest : public GraphTest {
protected:
    // Adds a bare instance with no sockets wired, which is enough for definitions that should fail
    // before anything runs. The module is returned so that Wired can go on adding to it.
    static GraphModule& Instance(Graph& graph, const std::string& id, const std::string& definition) {
        return graph.Add("BehaviourInstance", id).Option("packageID", definition);
    }

    // With the trigger input "run", the trigger outputs "done" and "also", the input "step" and the output
    // "sum".
    static GraphModule& Wired(Graph& graph, const std::string& id, const std::string& definition,
                              const std::string& after, const std::string& trigger, const std::string& step) {
        // Texts that pass through fmt::format double their braces, since a single one would start
        // a placeholder; the plain raw strings do not. "done" and "also" both name "leave", so one
        // run of that module fires both outer triggers.
        return Instance(graph, id, definition)
            .Raw("triggerInputs",
                 fmt::format(R"([{{"triggerInputID":"run","definitionTriggerInputBehaviourID":"enter",
                 "references":[{{"targetModuleID":"{}","targetTriggerOutputID":"{}"}}]}}])",
                             after, trigger))
            .Raw("triggerOutputs",
                 R"([{"triggerOutputID":"done","definitionTriggerOutputBehaviourID":"leave"},
                                       {"triggerOutputID":"also","definitionTriggerOutputBehaviourID":"leave"}])")
            .Raw("input",
                 fmt::format(
                     R"([{{"inputID":"step","valueType":"System.Single","definitionInputBehaviourID":"step",
                 "targetBehaviourID":"{}","targetOutputID":"number"}}])",
                     step))
            .Raw("output",
                 R"([{"outputID":"sum","valueType":"System.Single","definitionOutputBehaviourID":"sum"}])");
    }

    // The ids "enter" and "step" are the ones that the JSON in Wired refers to; renaming them here
    // would break each instance made with it.
    static Graph WithInputs() {
        Graph definition;
        definition.Add("IO.TriggerBehaviourInput", "enter");
        definition.Add("IO.NumberBehaviourInput", "step");
        return definition;
    }

    // Adds "step" to its own variable "n" each time "enter" fires: "set" pulls "plus", which reads
    // "n" and "step", and writes the sum back through the reference. With a step of 2, "sum" gives
    // 2 after the first run and 4 after the second.
    static Graph Adder() {
        Graph adder = WithInputs();
        adder.Variable("Number", "n");
        adder.Add("Functions.NumberOperation", "plus").Wire("valueA", "n").Wire("valueB", "step");
        adder.Add("Actions.SetNumber", "set")
            .After("enter", "trigger")
            .Wire("value", "plus")
            .Wire("numberreference", "n");
        adder.Add("IO.NumberBehaviourOutput", "sum").Wire("in", "n");
        adder.Add("IO.TriggerBehaviourOutput", "leave").After("set");
        return adder;
    }

    Graph graph;
};

// Two instances of one definition, one of them a level deeper, each have to keep their own "n".
// Two shots give 2 + 2 = 4 for the plain one and 10 + 10 = 20 for the nested one; a shared
// variable would mix the two sums.
TEST_F(SubGraphsTest, InstancesKeepTheirOwnStateAndMayNest) {
    Graph wrapper = WithInputs();
    Wired(wrapper, "inner", "adder", "enter", "trigger", "step");
    wrapper.Add("IO.NumberBehaviourOutput", "sum").Wire("in", "inner", "sum");
    wrapper.Add("IO.TriggerBehaviourOutput", "leave").After("inner", "done");
    Define({{"adder", Adder()}, {"wrapper", wrapper}});

    // This "n" is the variable of the outer graph, holding 2, and has nothing to do with the "n"
    // inside the adder.
    Wired(graph, "plain", "adder", "go", "action", "n");
    Wired(graph, "nested", "wrapper", "plain", "done", "ten");
    graph.Add("Test.Trigger", "go");
    graph.Variable("Number", "n", "2");
    graph.Variable("Number", "ten", "10");
    // The second edge names a trigger that the instance does not have. It should neither fire the
    // probe again nor write to the log, hence one "end" for each shot.
    graph.Add("Test.Probe", "end").After("nested", "done").After("nested", "no such trigger");
    Attach(graph);
    Fire("go");
    Fire("go");
    EXPECT_EQ(Pull("plain", "sum").As<float>(), 4);
    EXPECT_EQ(Pull("nested", "sum").As<float>(), 20);
    EXPECT_EQ(performed, (Strings{"end", "end"}));
    EXPECT_EQ(log.Entries(), Strings{});
}

TEST_F(SubGraphsTest, OutputTriggersOfOneModuleFireOneAfterTheOther) {
    Define({{"adder", Adder()}});
    graph.Add("Test.Trigger", "go");
    graph.Variable("Number", "n");
    Wired(graph, "it", "adder", "go", "action", "n");
    graph.Add("Test.Probe", "also").After("it", "also");
    // The wait sits between "done" and its probe. If both output triggers ran side by side, "also"
    // would be recorded first; the expected order shows that the second starts after the chain of
    // the first has finished.
    graph.Add("Actions.Wait", "wait").After("it", "done").In("value", 1.f);
    graph.Add("Test.Probe", "done").After("wait", "onwaited");
    Attach(graph);
    Fire("go");
    Frames();
    EXPECT_EQ(performed, (Strings{"done", "also"}));
}

TEST_F(SubGraphsTest, ABrokenInstanceIsLoggedAndTheGraphGoesOn) {
    std::map<std::string, Graph> definitions{{"no edges", {}}};
    Instance(definitions["ping"], "i", "pong");
    Instance(definitions["pong"], "i", "ping");
    // Each level holds two instances of the next, so expanding bomb0 in full would need 2^40
    // instances at the deepest level. The test can finish just because the expansion is cut off.
    for (int level = 0; level < 40; ++level) {
        for (const char* id : {"left", "right"})
            Instance(definitions[fmt::format("bomb{}", level)], id, fmt::format("bomb{}", level + 1));
    }
    Define(definitions);
    Instance(graph, "a", "ping");
    Instance(graph, "b", "bomb0");
    Instance(graph, "c", "absent");
    Wired(graph, "d", "no edges", "start", "action", "");
    graph.Add("Triggers.OnStartTrigger", "start");
    graph.Add("Test.Probe", "ran").After("start");
    Attach(graph);
    EXPECT_EQ(performed, Strings{"ran"});
    // One error for each of the four broken instances "a" to "d", while the probe behind the start
    // trigger still runs.
    EXPECT_EQ(log.Errors().size(), 4);
    for (const char* text : {"ping contains itself", "bomb0 expands to too many",
                             "no definition with id absent", "names module step of definition no edges"})
        EXPECT_TRUE(log.Contains(text)) << text;
}

}  // namespace
}  // namespace quor::test
