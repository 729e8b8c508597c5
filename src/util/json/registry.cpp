/*
 * Holds the process-wide table of named types, which is searched by name or by C++ type. It is
 * built with its standard entries on first use, and Register extends it through the same Add.
 * Lookups take no lock, so registering must be over before other threads look types up.
 */
#include "util/json/registry.h"

#include <deque>
#include <unordered_map>

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor::json {
namespace {

struct Registry {
    Registry() {
        Add({.name = "System.Object", .type = typeid(Any)});
        Add(DescribeValue<bool>("System.Boolean"));
        Add(DescribeValue<std::int32_t>("System.Int32"));
        Add(DescribeValue<std::int64_t>("System.Int64"));
        Add(DescribeValue<float>("System.Single"));
        Add(DescribeValue<double>("System.Double"));
        Add(DescribeValue<std::string>("System.String"));
        Add(DescribeValue<Vector2>("UnityEngine.Vector2"));
        Add(DescribeValue<Vector3>("UnityEngine.Vector3"));
        Add(DescribeValue<Vector4>("UnityEngine.Vector4"));
        Add(DescribeValue<Color>("UnityEngine.Color"));
    }

    Type Add(TypeInfo info) {
        // Registering the same name and type again gives back the first entry and drops the new
        // info.
        if (const auto known = byName.find(info.name); known != byName.end()) {
            if (known->second->type != info.type) throw Error("Two types are named " + info.name);
            return known->second;
        }
        const Type added = &types.emplace_back(std::move(info));
        byName.emplace(added->name, added);
        // emplace keeps an earlier entry, so a type registered under two names is found by type
        // under its first.
        byType.emplace(added->type, added);
        return added;
    }

    // A deque, because a Type is an address and byName's keys view the stored names: adding at the
    // end moves neither.
    std::deque<TypeInfo> types;
    std::unordered_map<std::string_view, Type> byName;
    std::unordered_map<std::type_index, Type> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

Type Register(TypeInfo info) {
    return TheRegistry().Add(std::move(info));
}

Type FindType(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

Type FindType(std::type_index type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

Type RequireType(std::type_index type) {
    if (const Type found = FindType(type)) return found;
    throw Error(fmt::format("The type {} has no registered name", type.name()));
}

}  // namespace quor::json
