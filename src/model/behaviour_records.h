#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "util/json/convert.h"

// Behaviour graphs as the CMS delivers them. The runtime in behaviour/ gives them their meaning.
namespace quor {

// Base of every module of a graph. Its "$type" picks the class, which must be registered by then:
// a module of an unknown class is left out.
class ModuleRecord : public json::Polymorphic {
protected:
    ModuleRecord() = default;
};

// Holds no null once read.
using ModuleList = std::vector<std::shared_ptr<ModuleRecord>>;

// The graphs of one asset pack; in JSON an array of arrays of modules.
struct AssetPackBehaviours {
    // Every module of every graph, in order.
    ModuleList All() const;
    // One line per module, naming its class.
    std::string ToString() const;

    std::vector<ModuleList> graphs;
};

template <>
struct json::Converter<AssetPackBehaviours> {
    static bool Read(Reader& reader, const Node& node, Type tag, AssetPackBehaviours& value);
    static void Write(Writer& writer, const AssetPackBehaviours& value);
};

// A reusable sub-graph.
struct BehaviourDefinition {
    std::string uniqueID;
    ModuleList modules;

    void Members(json::MemberTable& member);
};

enum class ContentEntryScopedBehaviourVariableType {
    ANIMATION,
    ASSET_PACK,
    AUDIO,
    BOOLEAN,
    COLOR,
    GAME_OBJECT,
    MATERIAL,
    NUMBER,
    STRING,
    TEXTURE,
    VECTOR2,
    VECTOR3,
    VECTOR4,
    VIDEO
};
constexpr auto EnumNames(ContentEntryScopedBehaviourVariableType) {
    return std::array{"ANIMATION", "ASSET_PACK", "AUDIO",   "BOOLEAN", "COLOR",   "GAME_OBJECT", "MATERIAL",
                      "NUMBER",    "STRING",     "TEXTURE", "VECTOR2", "VECTOR3", "VECTOR4",     "VIDEO"};
}

// Declares a variable that all graphs of a content entry share.
struct BehaviourVariableData {
    std::string name;
    ContentEntryScopedBehaviourVariableType type{};
    std::string description;
    json::Any defaultValue;
    std::string id;

    void Members(json::MemberTable& member);
};

}  // namespace quor
