/*
 * Runs behaviour graphs in the test engine and lets a test drive and observe them. The constructor
 * registers the module library and four test modules, which reach the fixture through `current`.
 * Attach sends graphs through their JSON into a pack and starts it in a new container; Module,
 * Fire and Pull then work on that container, so they need an Attach first. Evaluate does all of
 * this for a single module.
 */
#include "support/graphs/graph_test.h"

#include <fmt/format.h>

#include "behaviour/behaviour_service.h"
#include "behaviour/library/module_library.h"
#include "behaviour/message_trigger.h"
#include "behaviour/module_registry.h"
#include "platform/core/files.h"

namespace quor::test {
namespace {

using namespace behaviour;

constexpr const char* kDefinitionsFile = "behaviourDefinitions.json";

// The registry makes the test modules without arguments, so they find their fixture here. Each new
// fixture puts itself in place of the one before.
GraphTest* current = nullptr;

// Makes CallTrigger public, so that Fire can call it from outside the class.
struct TestTrigger final : Trigger {
    using Trigger::CallTrigger;
};

class TestMessage final : public MessageTrigger {
    void Connect(BehaviourRepository&) override {
        Container().messagingSystem->RegisterOnMessageReceivedTrigger(this);
    }
    void CleanUp() override {
        MessageTrigger::CleanUp();
        // The container may have no bus left at clean-up, hence the check.
        if (const auto& bus = Container().messagingSystem) bus->UnregisterOnMessageReceivedTrigger(this);
    }
    void CallTriggerIfMessageMatches(const std::optional<std::string>& message) override {
        // An empty optional equals no id, so a missing message fires nothing.
        if (message == uniqueID) CallTrigger();
    }
};

class TestProbe final : public Action {
    Task<> Perform() override {
        // Noted before the hook runs, so a hook already finds its own action in `performed`.
        current->performed.push_back(uniqueID.String());
        if (const auto hook = current->hooks.find(uniqueID.String()); hook != current->hooks.end())
            hook->second();
        return {};
    }
};

class TestSource final : public BaseBehaviour {
    Task<Value> Supply() {
        // Noted before the wait, so `pulled` shows the order of the requests and not that of the
        // answers.
        current->pulled.push_back(uniqueID.String());
        // 2 waits two frames, 0.5 still waits one, and 0 or less waits none.
        for (float left = co_await frames; left > 0; --left) co_await NextFrame();
        // Read after the wait, so a test can change the source in the meantime. An id without a
        // source gives a default Value.
        co_return current->sources[uniqueID.String()];
    }

    In<float> frames{this, "frames"};
    Out<Value> value{this, "value", &TestSource::Supply};
};

}  // namespace

BehaviourService& TestClient::Behaviours() {
    return Require(behaviours);
}

AssetService& TestClient::Assets() {
    // `assets` is null unless a test sets it, so a graph that asks for assets without that fails
    // with an exception.
    if (!assets) throw NullReferenceError();
    return *assets;
}

GraphTest::GraphTest()
    : root(scene().CreateObject("root")),
      client(scene().CreateObject("client").AddComponent<TestClient>()),
      bus(scene().CreateObject("bus").AddComponent<BehaviourMessagingSystem>()) {
    current = this;
    RegisterModuleLibrary();
    RegisterModule<TestTrigger>("Test.Trigger");
    RegisterModule<TestMessage>("Test.Message");
    RegisterModule<TestProbe>("Test.Probe");
    RegisterModule<TestSource>("Test.Source");
    // The service gets the same path that Define writes to.
    client.behaviours = std::make_shared<BehaviourService>(WebserviceUtil(""), "key", "project",
                                                           dataFolder / kDefinitionsFile);
}

AssetPackPtr GraphTest::PackOf(const std::vector<Graph>& graphs) {
    Strings texts;
    for (const Graph& graph : graphs) texts.push_back(graph.Json());
    const auto pack = std::make_shared<AssetPack>();
    // Each graph is itself an array of modules, so a pack is an array of arrays.
    pack->behaviours = FromJson<AssetPackBehaviours>(fmt::format("[{}]", fmt::join(texts, ",")));
    pack->parent = entry;
    return pack;
}

BehaviourContainer& GraphTest::Attach(const AssetPack& pack, GameObject& object) {
    container = object.AddComponent<BehaviourContainer>();
    // Client and bus come before the start, because modules such as TestMessage reach them through
    // their container.
    container->quorClient = client;
    container->messagingSystem = bus;
    BehaviourContainer& added = *container;
    added.InitializeRootAssetPackBehaviours(object, pack, std::make_shared<AssetPackReference>(&object));
    return added;
}

BehaviourContainer& GraphTest::Attach(const Graph& graph) {
    if (BehaviourContainer* earlier = root.GetComponent<BehaviourContainer>()) {
        earlier->Destroy();
        // Lets frames pass so that the destruction takes effect before the next container is added
        // to the same object.
        Frames();
        // The next graph finds the object under the same name as the first one did.
        root.name = "root";
    }
    return Attach(*PackOf({graph}), root);
}

void GraphTest::Define(const std::map<std::string, Graph>& definitions) {
    Strings texts;
    // The id is not escaped, so it must hold no quotes or backslashes.
    for (const auto& [id, graph] : definitions)
        texts.push_back(fmt::format(R"({{"uniqueID":"{}","modules":{}}})", id, graph.Json()));
    WriteFileAtomically(dataFolder / kDefinitionsFile, fmt::format("[{}]", fmt::join(texts, ",")));
    // Cleared after the write, so that what the service loads next is the new text.
    client.behaviours->ClearDefinitions();
}

IBehaviour& GraphTest::Module(const std::string& id) {
    // The first match wins, so an id that occurs in two graphs gives the module of the earlier
    // one.
    for (const auto& graph : container->Graphs()) {
        if (IBehaviour* module = graph->GetBehaviourByID(id)) return *module;
    }
    throw Error("There is no module " + id);
}

void GraphTest::Fire(const std::string& triggerId) {
    // Throws std::bad_cast if the id belongs to a module other than a "Test.Trigger".
    dynamic_cast<TestTrigger&>(Module(triggerId)).CallTrigger();
}

Value GraphTest::Pull(const std::string& id, const std::string& output) {
    IBehaviour& module = Module(id);
    OutValue& socket = output.empty() ? dynamic_cast<BaseBehaviour&>(module).output.value().at(0)
                                      : module.GetOutputValue(output);
    // An output may take several frames, as that of "Test.Source" can, so its task is awaited.
    return Await(socket.GetValue());
}

Value GraphTest::Evaluate(const std::string& type, const std::vector<Value>& inputs,
                          const std::map<std::string, std::string>& options) {
    // This instance only tells the ids of the inputs; the attached graph makes its own.
    const auto pattern = Require(json::FindType("Quor.Behaviour." + type)).make();
    Graph graph;
    GraphModule& module = graph.Add(type, "it");
    for (const auto& [key, text] : options) module.Option(key, text);
    // Through sources, since JSON keeps only seven digits of a number.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Value i goes to the i-th input, and that input's id also names the source module and its
        // entry in `sources`. With the inputs "a" and "b", the values 1 and 2 become sources "a"
        // and "b", each wired to the input of its name. Missing values leave the class defaults,
        // and a surplus one makes at() throw.
        const std::string id = dynamic_cast<BaseBehaviour&>(*pattern).input->at(i).inputID.String();
        sources[id] = inputs[i];
        graph.Add("Test.Source", id);
        module.Wire(id, id);
    }
    Attach(graph);
    return Pull("it");
}

std::string GraphTest::FileLog() const {
    // Without a log file the text is empty.
    return ReadFile(dataFolder / "_logfile.txt").value_or("");
}

int GraphTest::FileLogCount(std::string_view text) const {
    const std::string all = FileLog();
    int count = 0;
    // Moves on by one character, so overlapping hits count: "aa" occurs twice in "aaa".
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
}

}  // namespace quor::test
