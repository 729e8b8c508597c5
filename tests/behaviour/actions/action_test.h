#pragma once

#include "support/graphs/graph_test.h"

namespace quor::test {

class ActionTest : public GraphTest {
protected:
    using Values = std::map<std::string, Value>;

    // Attaches the action "it" with sources that give these inputs, and fires it. The probe "done" follows.
    // Whether that has run.
    bool Do(const std::string& action, const Values& inputs = {},
            const std::map<std::string, std::string>& options = {}) {
        Graph graph;
        graph.Add("Test.Trigger", "go");
        graph.Add("Test.Probe", "done").After("it");
        GraphModule& module = graph.Add("Actions." + action, "it").After("go");
        for (const auto& [key, text] : options) module.Option(key, text);
        for (const auto& [id, value] : inputs) {
            graph.Add("Test.Source", id);
            module.Wire(id, id);
        }
        sources = inputs;
        Attach(graph);
        return Again();
    }

    bool Again() {
        performed.clear();
        pulled.clear();
        Fire("go");
        return performed == Strings{"done"};
    }

    // Whether the action itself has reported that, once.
    bool Reported(const std::string& message) const {
        return FileLogCount("with id it failed with msg:\n" + message + "</color>") == 1;
    }

    static Value Ref(GameObject& object) { return std::make_shared<behaviour::GameObjectReference>(object); }
};

}  // namespace quor::test
