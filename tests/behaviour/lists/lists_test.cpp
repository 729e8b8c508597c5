/*
 * Checks the graph's list holders, the actions that change them and the functions that read them.
 * A start trigger runs the actions when the graph is attached, in the order in which they were
 * added, and the tests then pull the resulting list, its count or its text. Sources feed indices
 * and values that change from case to case, and a probe behind an action shows whether the chain
 * went on. The main rules are how fractional, missing and far too large indices are treated, and
 * that values are handed on as they are.
 */
#include <limits>

#include <fmt/core.h>

#include "behaviour/behaviour.h"
#include "platform/core/errors.h"
#include "platform/engine/audio_source.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

using namespace behaviour;

class ListsTest : public GraphTest {
protected:
    // The holder "list" with the numbers 1 to 4, and "text" that shows it.
    static Graph Numbers() {
        // The "[7]" stored in the holder must not show up in what it holds at run time: the
        // expected lists start at 1.
        Graph graph;
        graph.Add("Triggers.OnStartTrigger", "start");
        graph.Add("Lists.ListContainerNumber", "list").Raw("list", "[7]");
        graph.Add("Functions.ToString", "text").Wire("any", "list");
        // All four actions hang on the same trigger and run in the order of their registration,
        // which gives 1, 2, 3, 4.
        for (const float number : {1, 2, 3, 4})
            graph.Add("Lists.AddNumber", fmt::format("add{}", number))
                .After("start")
                .Wire("list", "list")
                .In("value", number);
        return graph;
    }
};

TEST_F(ListsTest, AnEndlessLoopOverGrowingDataIsStoppedBeforeItTakesMinutes) {
    // Each entry closes the loop with a step that costs more every round: inserting at the front
    // of a growing list, copying a text that gets longer by one character, or printing the whole
    // list. A limit on the number of rounds alone could therefore still take very long.
    const std::function<void(Graph&)> rounds[] = {
        [](Graph& graph) {
            graph.Add("Lists.InsertValueAtString", "work").After("add").Wire("list", "list");
        },
        [](Graph& graph) {
            graph.Variable("String", "text");
            graph.Add("Functions.StringConcatenate", "longer").Wire("valueA", "text").In("valueB", "x");
            graph.Add("Actions.SetString", "work")
                .After("add")
                .Wire("value", "longer")
                .Wire("stringreference", "text");
        },
        [](Graph& graph) {
            graph.Variable("String", "text");
            graph.Add("Functions.ToString", "shown").Wire("any", "list");
            graph.Add("Actions.SetString", "work")
                .After("add")
                .Wire("value", "shown")
                .Wire("stringreference", "text");
        },
    };
    int stopped = 0;
    for (const auto& addWork : rounds) {
        Graph graph;
        graph.Add("Triggers.OnStartTrigger", "start");
        graph.Add("Lists.ListContainerString", "list");
        graph.Add("Lists.AddString", "add")
            .After("start")
            .After("work")
            .Wire("list", "list")
            .In("value", "x");
        addWork(graph);
        Attach(graph);
        // The bound is on how far the list got before the loop was stopped, so it does not depend
        // on the speed of the machine.
        EXPECT_LT(Pull("list", "count").As<float>(), 40'000);
        // The file log is not emptied between the graphs, so each of them must add exactly one
        // line to the total.
        EXPECT_EQ(FileLogCount("loops without a wait"), ++stopped);
    }
}

TEST_F(ListsTest, ActionsChangeTheHoldersListWithinItsBounds) {
    struct Case {
        std::string action;
        float index, other;  // the value, or the count
        std::string result;
        bool fails = false;
    };
    // Indices lose their fraction towards zero: -0.5 means 0, 1.7 means 1, and NaN counts as 0.
    // Inserting may use index 4, just behind the last value, while setting may not. An index out
    // of bounds changes nothing and lets the chain go on. RemoveValuesAt fails when the index is
    // good but the count is negative or reaches past the end; with index 4 even a count of -1 is
    // ignored, so the index is judged first.
    const Case cases[] = {
        {"InsertValueAt", 4, 5, "[1, 2, 3, 4, 5]"},
        {"InsertValueAt", -0.5, 5, "[5, 1, 2, 3, 4]"},
        {"InsertValueAt", 5, 5, "[1, 2, 3, 4]"},
        {"InsertValueAt", -1, 5, "[1, 2, 3, 4]"},
        {"SetValueAt", 1.7, 5, "[1, 5, 3, 4]"},
        {"SetValueAt", std::numeric_limits<float>::quiet_NaN(), 5, "[5, 2, 3, 4]"},
        {"SetValueAt", 4, 5, "[1, 2, 3, 4]"},
        {"SetValueAt", 3e9, 5, "[1, 2, 3, 4]"},
        {"RemoveValuesAt", 1, 2, "[1, 4]"},
        {"RemoveValuesAt", 0, 4, "[]"},
        {"RemoveValuesAt", 1, -0.5, "[1, 2, 3, 4]"},
        {"RemoveValuesAt", 4, -1, "[1, 2, 3, 4]"},
        {"RemoveValuesAt", 1, 4, "[1, 2, 3, 4]", true},
        {"RemoveValuesAt", 1, 3e9, "[1, 2, 3, 4]", true},
        {"RemoveValuesAt", 1, -1, "[1, 2, 3, 4]", true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", one.action, one.index, one.other));
        sources = {{"index", one.index}, {"other", one.other}};
        // Both traces are shared by all cases and must start empty, since the checks below compare
        // them whole.
        pulled = performed = {};
        Graph graph = Numbers();
        graph.Add("Test.Source", "index");
        graph.Add("Test.Source", "other");
        graph.Add("Lists." + one.action + "Number", "it")
            .After("start")
            .Wire("list", "list")
            .Wire("index", "index")
            .Wire(one.action == "RemoveValuesAt" ? "count" : "value", "other");
        graph.Add("Test.Probe", "next").After("it");
        Attach(graph);
        EXPECT_EQ(Pull("text").As<std::string>(), one.result);
        // The probe behind the action runs unless the action failed, which tells an ignored index
        // from an error.
        EXPECT_EQ(performed.empty(), one.fails);
        // Each input is read once, the index first, even where the action then does nothing or
        // fails.
        EXPECT_EQ(pulled, (Strings{"index", "other"}));
    }
}

TEST_F(ListsTest, ReadingOutOfBoundsGivesZeroAndOnlyAMissingListFails) {
    Graph graph = Numbers();
    graph.Add("Test.Source", "index");
    graph.Add("Lists.GetValueAtNumber", "read").Wire("list", "list").Wire("index", "index");
    graph.Add("Lists.GetValueAtNumber", "no list").Wire("index", "index");
    graph.Add("Lists.ListContainerString", "texts");
    graph.Add("Lists.GetValueAtAnimation", "other kind").Wire("list", "texts");
    graph.Add("Lists.GetValueAtString", "given").In("index", 1.f).Raw("input", R"([
        {"defaultValue":{"$content":["a",null],"$type":"Quor.Behaviour.Lists.ListString"}}])");
    Attach(graph);
    // 1.9 is cut to 1 and reads the value 2, and -0.5 is cut to 0 and reads 1. Index 4 is just
    // past the end, and 3e9 does not fit into a 32-bit int.
    for (const auto& [index, expected] : {std::pair(1.9f, 2), {-0.5f, 1}, {4.f, 0}, {3e9f, 0}, {-1.f, 0}}) {
        sources["index"] = index;
        EXPECT_EQ(Pull("read").As<float>(), expected) << index;
    }
    // The index is still -1 from the loop. A negative one gives zero before the list is looked at,
    // so the missing list shows only once the index is 0.
    EXPECT_EQ(Pull("no list").As<float>(), 0);
    sources["index"] = 0.f;
    EXPECT_THROW(Pull("no list"), NullReferenceError);
    // The holder of texts is refused by the reader for animations, although a value of that kind
    // is a text as well: the type of the list decides.
    EXPECT_THROW(Pull("other kind"), InvalidCastError);
    EXPECT_EQ(Pull("given").As<std::string>(), "a");
}

TEST_F(ListsTest, EveryKindHoldsTheVeryValuesItWasGiven) {
    const std::pair<std::string, Value> kinds[] = {
        {"Animation", "walk"},
        {"AssetPack", std::make_shared<AssetPackReference>()},
        {"Audio", Handle(root.AddComponent<AudioSource>())},
        {"Boolean", true},
        {"Color", HtmlColor("red")},
        {"GameObject", ObjectAt("")},
        {"Material", std::make_shared<MaterialReference>()},
        {"Number", 2.f},
        {"String", "text"},
        {"Texture", std::make_shared<TextureReference>()},
        {"Vector2", Vector2(1)},
        {"Vector3", Vector3(1)},
        {"Vector4", Vector4(1)},
        {"Video", ObjectAt("")},
    };
    for (const auto& [kind, value] : kinds) {
        SCOPED_TRACE(kind);
        sources["value"] = value;
        Graph graph;
        graph.Add("Triggers.OnStartTrigger", "start");
        graph.Add("Test.Trigger", "clear");
        graph.Add("Test.Source", "value");
        graph.Add("Lists.ListContainer" + kind, "list");
        const auto add = [&](const std::string& type) -> GraphModule& {
            return graph.Add("Lists." + type + kind, type).Wire("list", "list");
        };
        // Two adds and an insert at the front make three values, the middle one is set to the
        // source's value, and removing the first leaves two, with that value now at index 0, where
        // GetValueAt reads by default.
        add("Add").After("start").After("start");
        add("InsertValueAt").After("start");
        add("SetValueAt").After("start").In("index", 1.f).Wire("value", "value");
        add("RemoveValuesAt").After("start").In("count", 1.f);
        // Hangs on a trigger of its own, so that the filled list can be checked before it is
        // emptied.
        add("Clear").After("clear");
        add("GetValueAt");
        Attach(graph);
        EXPECT_EQ(Pull("list").GetType()->name, "Quor.Behaviour.Lists.List" + kind);
        EXPECT_EQ(Pull("list", "count").As<float>(), 2);
        EXPECT_EQ(Pull("GetValueAt").GetType(), value.GetType());
        // Compares which shared object is held, so an equal copy of a reference would not pass.
        EXPECT_EQ(Pull("GetValueAt").Shared(), value.Shared());
        Fire("clear");
        EXPECT_EQ(Pull("list", "count").As<float>(), 0);
    }
    EXPECT_EQ(FileLog(), "");
    EXPECT_EQ(log.Errors(), Strings{});
}

}  // namespace
}  // namespace quor::test
