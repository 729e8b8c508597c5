#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/behaviour_container.h"
#include "behaviour/behaviour_messaging_system.h"
#include "behaviour/references/references.h"
#include "support/engine_test.h"
#include "support/graphs/builder/graph_builder.h"

namespace quor::test {

using behaviour::Value;
using Strings = std::vector<std::string>;

// Stands in for the client handler.
struct TestClient final : Component, BehaviourClient {
    BehaviourService& Behaviours() override;
    AssetService& Assets() override;

    std::shared_ptr<BehaviourService> behaviours;
    std::shared_ptr<AssetService> assets;  // null unless a test sets it
};

// Runs graphs on the object `root`. Beside the module library, they may use these:
//   "Test.Trigger"  fires on Fire(id).
//   "Test.Message"  fires on every message of the bus that equals its id.
//   "Test.Probe"    an action that adds its id to `performed` and then calls `hooks[id]`, if set.
//   "Test.Source"   its output "value" adds its id to `pulled` and gives `sources[id]`, after as many
//                   frames as its input "frames" says.
class GraphTest : public EngineTest {
public:
    Strings performed, pulled;
    std::map<std::string, std::function<void()>> hooks;
    std::map<std::string, Value> sources;

protected:
    GraphTest();

    // A pack of `entry` with these graphs, read from their JSON.
    AssetPackPtr PackOf(const std::vector<Graph>& graphs);
    // Gives `object` a container, with `client` and `bus`, and starts the pack's graphs there.
    BehaviourContainer& Attach(const AssetPack& pack, GameObject& object);
    // On `root`, in place of the graph that was attached before. Build the objects below it first.
    BehaviourContainer& Attach(const Graph& graph);
    // Writes the definitions file.
    void Define(const std::map<std::string, Graph>& definitions);

    // These look in the graphs that were attached last.
    behaviour::IBehaviour& Module(const std::string& id);
    void Fire(const std::string& triggerId);
    // The value of an output, by default the module's first.
    Value Pull(const std::string& id, const std::string& output = {});
    // Attaches one module, feeds its inputs these values, in order, and pulls its first output.
    Value Evaluate(const std::string& type, const std::vector<Value>& inputs,
                   const std::map<std::string, std::string>& options = {});

    // How often `text` occurs in the application's log file.
    int FileLogCount(std::string_view text) const;
    std::string FileLog() const;

    GameObject& root;
    TestClient& client;
    BehaviourMessagingSystem& bus;
    ContentEntryPtr entry = std::make_shared<ContentEntry>();
    Handle<BehaviourContainer> container;
};

}  // namespace quor::test
