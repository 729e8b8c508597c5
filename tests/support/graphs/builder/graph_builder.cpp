/*
 * Builds the JSON text of behaviour graphs from chained calls. The adders of Graph append modules
 * and note the first output of each, while the setters of GraphModule only record defaults, edges
 * and raw keys. Input names and edge sources are not looked up until Json() runs, so a module may
 * be wired to a source that is added later. Json() takes the default sockets from a fresh instance
 * of each module's class, lays the recorded values over them and writes one object per module. The
 * classes must be registered before Add, which already reads the first output.
 */
#include "support/graphs/builder/graph_builder.h"

#include <fmt/format.h>

#include "behaviour/base_behaviour.h"
#include "behaviour/references/references.h"
#include "behaviour/socket_json.h"
#include "behaviour/trigger_sockets.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

using namespace behaviour;

// The default sockets of a class; none for one that is unknown or declares none.
struct DefaultSockets {
    explicit DefaultSockets(const std::string& name) {
        const Type type = json::FindType("Quor.Behaviour." + name);
        const auto made = type ? type->make() : nullptr;
        // The cast of a null pointer is null, so an unknown name and a class that is no
        // BaseBehaviour both end here with empty members.
        if (const auto* module = dynamic_cast<const BaseBehaviour*>(made.get()); module && module->input) {
            inputs.assign(module->input->begin(), module->input->end());
            if (!module->output->empty()) firstOutput = module->output->front().outputID;
        }
    }

    std::vector<InValue> inputs;
    std::string firstOutput;
};

// An array even for one socket, since the "output" key holds a list.
std::string ReferenceOutput(const std::string& id, Type type) {
    return ToJson(std::vector{OutValue(id, type, true)});
}

}  // namespace

GraphModule& GraphModule::In(const std::string& input, const Value& value) {
    defaults[input] = value;
    return *this;
}

GraphModule& GraphModule::Wire(const std::string& input, const std::string& source,
                               const std::string& output) {
    // An input holds one edge, so a second call replaces the first. An empty output stays empty
    // until InputJson looks up the source's first one.
    wires[input] = {source, output};
    return *this;
}

GraphModule& GraphModule::After(const std::string& source, const std::string& trigger) {
    // Appended, so several triggers can lead into one module, and a repeated call adds the edge
    // twice.
    triggers.push_back({source, trigger});
    return *this;
}

GraphModule& GraphModule::Option(const std::string& key, const std::string& text) {
    // ToJson adds the quotes and escapes, which Raw leaves to its caller.
    return Raw(key, ToJson(text));
}

GraphModule& GraphModule::Raw(const std::string& key, std::string json) {
    // Json() fills in only the keys that are absent, so whatever is set here wins, even "$type" or
    // "input".
    keys[key] = std::move(json);
    return *this;
}

GraphModule& Graph::Add(const std::string& type, const std::string& id) {
    firstOutputs[id] = DefaultSockets(type).firstOutput;
    // The deque keeps this reference valid while more modules are appended; a vector could move
    // them.
    return modules.emplace_back(type, id);
}

GraphModule& Graph::Variable(const std::string& kind, const std::string& id, const std::string& valueJson) {
    const std::string own = "Quor.Behaviour.Variables.";
    // For each kind, the id of its output and the type behind it. Variable("Number", "score", "1")
    // thus gets the output "number" of System.Single. A kind that is not listed makes at() throw
    // std::out_of_range.
    static const std::map<std::string, std::pair<std::string, std::string>> sockets{
        {"Animation", {"animation", "System.String"}},
        {"AssetPackObject", {"assetpack", own + "AssetPackReference"}},
        {"Audio", {"audio", "UnityEngine.AudioSource"}},
        {"Bool", {"boolean", "System.Boolean"}},
        {"Color", {"color", own + "ColorString"}},
        {"Material", {"material", own + "MaterialReference"}},
        {"Number", {"number", "System.Single"}},
        {"SceneObject", {"gameobject", own + "GameObjectReference"}},
        {"String", {"string", "System.String"}},
        {"Texture", {"texture", own + "TextureReference"}},
        {"Vector2", {"vector2", "UnityEngine.Vector2"}},
        {"Vector3", {"vector3", "UnityEngine.Vector3"}},
        {"Vector4", {"vector4", "UnityEngine.Vector4"}},
        {"Video", {"video", own + "GameObjectReference"}},
    };
    const auto& [output, type] = sockets.at(kind);
    GraphModule& module =
        Add("Variables." + kind, id).Raw("output", ReferenceOutput(output, json::FindType(type)));
    // Replaces what Add noted, so that a Wire without an output id leads to the socket written
    // above.
    firstOutputs[id] = output;
    // The value goes in as it is, so a text must bring its own JSON quotes. When empty, the key is
    // left out.
    return valueJson.empty() ? module : module.Raw("value", valueJson);
}

GraphModule& Graph::Global(const std::string& id, const std::string& globalId, const std::string& valueType) {
    GraphModule& module = Add("GlobalVariable", id).Option("globalId", globalId);
    firstOutputs[id] = "out";
    return module.Raw("output", ReferenceOutput("out", json::FindType(valueType)));
}

std::string Graph::InputJson(const GraphModule& module) const {
    std::vector<InValue> inputs = DefaultSockets(module.type).inputs;
    // Gives a reference into `inputs`, so the assignments below change the very list that is
    // written. Inputs that nobody sets keep the defaults of their class.
    const auto socket = [&](const std::string& id) -> InValue& {
        if (InValue* found = FindById(inputs, &InValue::inputID, id)) return *found;
        throw Error(module.type + " has no input " + id);
    };
    for (const auto& [id, value] : module.defaults) socket(id).defaultValue = value;
    for (const auto& [id, edge] : module.wires) {
        socket(id).targetBehaviourID = edge.source;
        // at() throws std::out_of_range for a source id that was never added to this graph.
        socket(id).targetOutputID = edge.socket.empty() ? firstOutputs.at(edge.source) : edge.socket;
    }
    return ToJson(inputs);
}

std::string Graph::Json() const {
    std::vector<std::string> objects;
    for (const GraphModule& module : modules) {
        InTrigger trigger;
        trigger.triggerInputID = module.type == "IO.TriggerBehaviourOutput" ? "in" : "action";
        // All trigger edges of a module share this one trigger input.
        for (const auto& edge : module.triggers) trigger.references.push_back({edge.source, edge.socket});

        // A copy, so that Json() leaves the module as it was and can be called again.
        auto keys = module.keys;
        keys.try_emplace("$type", ToJson("Quor.Behaviour." + module.type));
        keys.try_emplace("uniqueID", ToJson(module.id));
        // The argument is worked out even if Raw has set "input", so an undeclared input name
        // still throws.
        keys.try_emplace("input", InputJson(module));
        if (module.type != "BehaviourInstance")
            keys.try_emplace("triggerInputs", ToJson(std::vector{trigger}));

        std::vector<std::string> members;
        // The map is sorted and '$' comes before the letters, so "$type" stands ahead of the other
        // keys written here.
        for (const auto& [key, json] : keys) members.push_back(ToJson(key) + ":" + json);
        // Doubled braces are literal ones and the inner pair is the placeholder: the members a and
        // b become {a,b}.
        objects.push_back(fmt::format("{{{}}}", fmt::join(members, ",")));
    }
    return fmt::format("[{}]", fmt::join(objects, ","));
}

Value ObjectAt(const std::string& path) {
    return std::make_shared<GameObjectReference>(path);
}

Value HtmlColor(const std::string& text) {
    return std::make_shared<ColorString>(text);
}

}  // namespace quor::test
