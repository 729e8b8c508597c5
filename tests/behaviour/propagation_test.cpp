/*
 * Checks how a fired trigger runs through a graph: the order of branches, what a failure stops and
 * logs, when a sequence goes on, how endless loops are cut off, and when a graph's memory is
 * freed. Each test adds modules to the fixture's graph, and Go attaches it and fires "go". From
 * then on Frames moves time along, performed tells which probes ran, and the file log tells what
 * failed. Several tests hold a weak pointer to the graph's repository, to see whether a chain
 * still keeps it alive.
 */
#include "behaviour/behaviour_repository.h"
#include "platform/core/errors.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

// Holds the graph under construction, with the trigger "go" already in it, and short ways to add
// the modules that most tests need.
class PropagationTest : public GraphTest {
protected:
    PropagationTest() { graph.Add("Test.Trigger", "go"); }

    GraphModule& Probe(const std::string& id) { return graph.Add("Test.Probe", id); }
    GraphModule& Failing(const std::string& id) {
        // The hook runs when the probe does and throws after the probe was recorded, so a failing
        // probe still appears in performed.
        hooks[id] = [id] { throw Error(id + " broke"); };
        return Probe(id);
    }
    GraphModule& Wait(const std::string& id, float frames) {
        return graph.Add("Actions.Wait", id).In("value", frames);
    }
    // "count" adds 1 to the variable "n"; "more" goes on with "true" while that is below `rounds`.
    GraphModule& Counter(float rounds) {
        graph.Variable("Number", "n");
        graph.Add("Functions.NumberOperation", "plus").Wire("valueA", "n").In("valueB", 1.f);
        graph.Add("Functions.CompareNumber", "below")
            .Option("mode", "LESSTHAN")
            .Wire("valueA", "n")
            .In("valueB", rounds);
        // Connections go by id, so this may name "count" before that module is added. The action
        // is returned, so that the caller can attach it to what starts each round.
        graph.Add("Actions.BoolCheck", "more").After("count").Wire("bool", "below");
        return graph.Add("Actions.SetNumber", "count").Wire("value", "plus").Wire("numberreference", "n");
    }
    void Go() {
        Attach(graph);
        Fire("go");
    }

    Graph graph;
};

TEST_F(PropagationTest, RunsBranchesDepthFirstInTheOrderOfRegistration) {
    Probe("a").After("go");
    // Connected to "go" twice, it runs twice, after the whole branch of "a". The unknown module
    // "nobody" is logged, while the unknown output of "go" passes without a word.
    Probe("twice").After("go").After("nobody").After("go").After("go", "no such trigger");
    Probe("a1").After("a");
    Probe("a2").After("a");
    Probe("a1x").After("a1");
    Go();
    EXPECT_EQ(performed, (Strings{"a", "a1", "a1x", "a2", "twice", "twice"}));
    EXPECT_EQ(
        log.Entries(),
        (Strings{"Invalid connection. Trigger Reference was not connected to anything. Given id was nobody",
                 "Getting Behaviour failed Quor.Behaviour.TriggerReference [action / action / nobody]"}));
}

TEST_F(PropagationTest, LogsOnlyTheFirstFailedBranchAndOnlyOnceAllHaveEnded) {
    // No value is set for this source, so the check behind it fails a frame later for want of a
    // Boolean.
    graph.Add("Test.Source", "slow").In("frames", 1.f);
    graph.Add("Actions.BoolCheck", "fails late").After("go").Wire("bool", "slow");
    Failing("b").After("go");
    Probe("behind b").After("b");
    Wait("wait", 3).After("go");
    Failing("deep").After("wait", "onwaited");
    Go();
    Frames(2);
    // Two branches have failed by now, but the third still waits, and nothing may be written
    // before it has ended.
    EXPECT_EQ(FileLog(), "");
    Frames();
    EXPECT_EQ(performed, (Strings{"b", "deep"}));
    // "deep" fails in the chain behind the wait and is logged there. For "go" itself the branch
    // registered first is reported, although "b" failed earlier.
    EXPECT_TRUE(
        FileLog().ends_with("-\n<color=red>Behavior runtime exception: deep broke</color>\n"
                            "<color=red>Behavior runtime exception: There is no value where a System.Boolean "
                            "is needed</color>\n"))
        << FileLog();
}

TEST_F(PropagationTest, SequenceAwaitsEveryBranchOfItsFirstChainEvenFailingOnes) {
    graph.Add("Actions.Sequence", "sequence").After("go");
    Probe("fork").After("sequence", "first");
    Failing("bad").After("sequence", "first");
    Wait("long", 3).After("fork");
    Wait("short", 1).After("fork");
    Probe("x").After("short", "onwaited");
    // "long" takes three frames and "last" one more, so the first chain ends on the fourth frame,
    // even though "bad" broke at once. Only then may "second" run.
    Wait("last", 1).After("long", "onwaited");
    Probe("y").After("long", "onwaited");
    Probe("second").After("sequence", "second");
    Go();
    Frames(3);
    EXPECT_EQ(performed, (Strings{"fork", "bad", "x", "y"}));
    Frames();
    EXPECT_EQ(performed.back(), "second");
    EXPECT_EQ(FileLogCount("bad broke"), 1);
}

TEST_F(PropagationTest, AFiniteLoopWithoutAWaitRunsToItsEndHoweverItNests) {
    // The way round is count, more, a, fork, b and back to count, each sequence waiting inside the
    // one before.
    Counter(1000).After("go").After("b", "first");
    graph.Add("Actions.Sequence", "a").After("more", "true");
    Probe("fork").After("a", "first");
    graph.Add("Actions.Sequence", "b").After("fork");
    Probe("on the way back").After("fork");
    Go();
    EXPECT_EQ(Pull("n").As<float>(), 1000);
    // The check is true for n from 1 to 999, and each of these rounds runs "fork" and, as the
    // rounds unwind, "on the way back".
    EXPECT_EQ(performed.size(), 2 * 999);
    EXPECT_EQ(FileLog(), "");
}

TEST_F(PropagationTest, AnEndlessLoopIsStoppedOnceAndSparesTheOtherBranches) {
    // A plain loop, one that branches in two at every step, and a sequence that enters itself from
    // both of its chains. The last two would grow exponentially if only the depth were limited.
    const std::vector<std::function<void()>> loops{
        [&] { Probe("a").After("fork").After("a"); },
        [&] { Probe("a").After("fork").After("a").After("a"); },
        [&] { graph.Add("Actions.Sequence", "a").After("fork").After("a", "first").After("a", "second"); },
    };
    int stopped = 0;
    for (const auto& addLoop : loops) {
        graph = {};
        // The assignment above also dropped the trigger that the constructor had added.
        graph.Add("Test.Trigger", "go");
        Probe("fork").After("go");
        addLoop();
        Probe("other").After("fork");
        Go();
        EXPECT_EQ(performed.back(), "other");
        EXPECT_EQ(FileLogCount("loops without a wait"), ++stopped);
        performed.clear();
    }
    EXPECT_EQ(engine.loop.WaitingTasks(), 0);
}

TEST_F(PropagationTest, AValueThatNeverEndsFailsItsChain) {
    // Its input is its own output, so pulling it can never come to a value.
    graph.Add("Functions.Not", "itself").Wire("in", "itself");
    graph.Add("Actions.BoolCheck", "cycle").After("go").Wire("bool", "itself");
    graph.Add("Test.Trigger", "go again");
    graph.Add("Functions.BooleanOperation", "0");
    // Every module pulls the one before it twice, so "60" would take about 2 to the power of 60
    // pulls without being a cycle. The much smaller "3" must still give its value afterwards.
    for (int i = 1; i <= 60; ++i) {
        const std::string previous = std::to_string(i - 1);
        graph.Add("Functions.BooleanOperation", std::to_string(i))
            .Wire("valueA", previous)
            .Wire("valueB", previous);
    }
    graph.Add("Actions.BoolCheck", "doubling").After("go again").Wire("bool", "60");
    Go();
    Fire("go again");
    EXPECT_EQ(FileLogCount("depends on itself"), 1);
    EXPECT_EQ(FileLogCount("too many steps"), 1);
    EXPECT_FALSE(Pull("3").As<bool>());
}

TEST_F(PropagationTest, ALoopThroughAWaitPilesNothingUp) {
    Probe("fork").After("go").After("wait", "onwaited");
    Wait("wait", 1).After("fork");
    Probe("beside").After("fork");
    Go();
    // Taken while one round is waiting; after 500 more rounds the number must be the same, or each
    // round would leave something behind.
    const std::size_t waiting = engine.loop.WaitingTasks();
    Frames(500);
    // One round runs at once and one in each of the 500 frames, with two probes each.
    EXPECT_EQ(performed.size(), 2 * 501);
    EXPECT_EQ(engine.loop.WaitingTasks(), waiting);
}

TEST_F(PropagationTest, ALoopThatDoublesThroughAWaitDiesOut) {
    // Each wait that ends starts two new ones, so 40 frames would lead to 2 to the power of 40
    // waits if nothing stopped them.
    Wait("wait", 1).After("go").After("wait", "onwaited").After("wait", "onwaited");
    Go();
    Frames(40);
    EXPECT_EQ(engine.loop.WaitingTasks(), 0);
    EXPECT_EQ(FileLogCount("multiplies without end"), 1);
}

TEST_F(PropagationTest, ALongLineOfWaitingSequencesEndsWithoutRecursion) {
    // Each sequence waits for a first chain that holds the next round, so 99,999 of them are open
    // when the counter reaches its limit, and all end together. Ending them by nested calls could
    // overflow the stack.
    Counter(100'000).After("go").After("wait", "onwaited");
    graph.Add("Actions.Sequence", "sequence").After("more", "true");
    Wait("wait", 1).After("sequence", "first");
    Probe("second").After("sequence", "second");
    Go();
    Frames(100'000);
    EXPECT_EQ(performed.size(), 99'999);
    EXPECT_EQ(engine.loop.WaitingTasks(), 0);
}

TEST_F(PropagationTest, ALongLineOfWaitingSequencesIsCleanedUpWithoutRecursion) {
    // The limit lies far beyond the 50,000 frames run here, so the line of open sequences is cut
    // off in the middle and must be released, not finished.
    Counter(1'000'000).After("go").After("wait", "onwaited");
    graph.Add("Actions.Sequence", "sequence").After("more", "true");
    Wait("wait", 1).After("sequence", "first");
    Probe("second").After("sequence", "second");
    Go();
    Frames(50'000);
    const std::weak_ptr<behaviour::BehaviourRepository> memory = container->Graphs().front();
    root.Destroy();
    Frames(2);
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(performed, Strings{});
    EXPECT_EQ(engine.loop.WaitingTasks(), 0);
}

TEST_F(PropagationTest, AChainOutlivesItsGraphButFiresNothingMoreAndThenFreesIt) {
    graph.Variable("Number", "n");
    sources["slow"] = 7.f;
    graph.Add("Test.Source", "slow").In("frames", 3.f);
    graph.Add("Actions.SetNumber", "set").After("go").Wire("value", "slow").Wire("numberreference", "n");
    Probe("never").After("set");
    Go();
    const std::weak_ptr<behaviour::BehaviourRepository> memory = container->Graphs().front();
    root.Destroy();
    // The source needs three frames. After two the running chain still holds the graph, though its
    // object is gone; on the third it ends, fires nothing behind "set" and lets go of the memory.
    Frames(2);
    EXPECT_FALSE(memory.expired());
    Frames();
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(performed, Strings{});
    EXPECT_EQ(FileLog(), "");
}

TEST_F(PropagationTest, AChainMayUnloadItsOwnPack) {
    Probe("unload").After("go");
    Probe("sibling").After("go");
    Probe("never").After("unload").After("sibling");
    Attach(graph);
    // Taken before the chain runs, because afterwards the container can no longer be asked for its
    // graphs.
    const std::weak_ptr<behaviour::BehaviourRepository> memory = container->Graphs().front();
    container->OnUnLoad = [&](auto reference) { reference->GetRootGameObject().Destroy(); };
    // Destroys the graph's own object from inside a running chain. The branch already due,
    // "sibling", still runs, but nothing behind either probe does.
    hooks["unload"] = [&] { container->UnloadAssetPack(container->GetAssetPackReference()); };
    Fire("go");
    EXPECT_EQ(performed, (Strings{"unload", "sibling"}));
    EXPECT_TRUE(memory.expired());
    Frames();
    EXPECT_FALSE(container);
}

TEST_F(PropagationTest, AMessageReachesEveryTriggerThatIsStillRegisteredAtItsTurn) {
    const auto show = [&](const std::string& probe) -> BehaviourContainer& {
        Graph listener;
        listener.Add("Test.Message", "open");
        listener.Add("Test.Probe", probe).After("open");
        return Attach(*PackOf({listener}), root.CreateChild(probe));
    };
    BehaviourContainer& first = show("first");
    BehaviourContainer& second = show("second");
    show("third");
    // While the message is being sent, the first listener removes itself and the second and adds
    // another. The second is then skipped, the third is still reached, and "late" hears nothing
    // until the next message.
    hooks["first"] = [&] {
        first.UnloadAssetPack(first.GetAssetPackReference());
        second.UnloadAssetPack(second.GetAssetPackReference());
        show("late");
    };
    bus.SendBehaviourMessage("close");
    bus.SendBehaviourMessage("open");
    EXPECT_EQ(performed, (Strings{"first", "third"}));
    bus.SendBehaviourMessage("open");
    EXPECT_EQ(performed, (Strings{"first", "third", "third", "late"}));
    EXPECT_EQ(log.Errors(), Strings{});
}

}  // namespace
}  // namespace quor::test
