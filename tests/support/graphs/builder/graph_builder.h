#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "behaviour/value.h"

// Writes graph JSON as the CMS does, so that everything under test is read from real text:
//
//     Graph graph;
//     graph.Add("Triggers.OnStartTrigger", "start");
//     graph.Variable("Number", "score", "1");
//     graph.Add("Actions.SetNumber", "set").After("start").In("value", 3.f).Wire("numberreference", "score");
//
// The module classes must be registered.
namespace quor::test {

class GraphModule {
public:
    GraphModule(std::string type, std::string id) : type(std::move(type)), id(std::move(id)) {}

    // The default value of an input.
    GraphModule& In(const std::string& input, const behaviour::Value& value);
    // A value edge; without an output id, from the source's first output.
    GraphModule& Wire(const std::string& input, const std::string& source, const std::string& output = {});
    // A trigger edge into the input trigger "action".
    GraphModule& After(const std::string& source, const std::string& trigger = "action");
    // A key with a text, such as ("mode", "EQUALS").
    GraphModule& Option(const std::string& key, const std::string& text);
    // A key with any JSON, in place of what the builder would write.
    GraphModule& Raw(const std::string& key, std::string json);

private:
    friend class Graph;
    struct Edge {
        std::string source, socket;
    };

    std::string type, id;
    std::map<std::string, behaviour::Value> defaults;
    std::map<std::string, Edge> wires;
    std::vector<Edge> triggers;
    std::map<std::string, std::string> keys;
};

class Graph {
public:
    // `type` is what follows "Quor.Behaviour.".
    GraphModule& Add(const std::string& type, const std::string& id);
    // `kind` is what follows "Quor.Behaviour.Variables.".
    GraphModule& Variable(const std::string& kind, const std::string& id, const std::string& valueJson = {});
    GraphModule& Global(const std::string& id, const std::string& globalId, const std::string& valueType);

    // Throws Error for an input that its module does not declare.
    std::string Json() const;

private:
    std::string InputJson(const GraphModule& module) const;

    std::deque<GraphModule> modules;
    std::map<std::string, std::string> firstOutputs;
};

// A GameObjectReference to a path below the pack's root, such as "/cube".
behaviour::Value ObjectAt(const std::string& path);
behaviour::Value HtmlColor(const std::string& text);

}  // namespace quor::test
