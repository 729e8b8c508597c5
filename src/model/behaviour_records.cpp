/*
 * Reads, writes and lists behaviour graphs. Reading strips the null modules from each graph, and
 * ToString, which dereferences each module that All collects, depends on that.
 */
#include "model/behaviour_records.h"

#include "model/record_list.h"

namespace quor {

// Copies the pointers, not the modules: the graphs a,b and c give a,b,c, and the records stay
// shared with graphs.
ModuleList AssetPackBehaviours::All() const {
    ModuleList all;
    for (const ModuleList& graph : graphs) all.insert(all.end(), graph.begin(), graph.end());
    return all;
}

std::string AssetPackBehaviours::ToString() const {
    std::string text;
    for (const auto& module : All()) {
        // Through the reference, typeid yields the module's actual class rather than ModuleRecord.
        const ModuleRecord& record = *module;
        text += "Behaviour " + json::RequireType(typeid(record))->name + "\n";
    }
    return text;
}

bool json::Converter<AssetPackBehaviours>::Read(Reader& reader, const Node& node, Type tag,
                                                AssetPackBehaviours& value) {
    if (!Converter<std::vector<ModuleList>>::Read(reader, node, tag, value.graphs)) return false;
    for (ModuleList& graph : value.graphs) std::erase(graph, nullptr);
    return true;
}

void json::Converter<AssetPackBehaviours>::Write(Writer& writer, const AssetPackBehaviours& value) {
    json::Write(writer, value.graphs);
}

void BehaviourDefinition::Members(json::MemberTable& member) {
    member("uniqueID", uniqueID);
    RecordList(member, "modules", modules);
}

void BehaviourVariableData::Members(json::MemberTable& member) {
    member("name", name);
    member("type", type);
    member("description", description);
    member("defaultValue", defaultValue);
    member("id", id);
}

}  // namespace quor
