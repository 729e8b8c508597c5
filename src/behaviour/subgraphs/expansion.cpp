#include "behaviour/subgraphs/expansion.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "behaviour/subgraphs/behaviour_instance.h"
#include "platform/core/errors.h"

namespace quor::behaviour {
namespace {

// It stops at the limit, so counting never costs more than the largest graph that is allowed.
struct Counter {
    void Add(const BehaviourDefinition& definition) {
        if (std::find(open.begin(), open.end(), &definition) != open.end())
            throw Error("The definition " + definition.uniqueID + " contains itself");
        open.push_back(&definition);
        total += definition.modules.size();
        if (total > kMostExpandedModules || open.size() > kMostNestedDefinitions)
            throw Error("The definition " + open.front()->uniqueID + " expands to too many modules");
        for (const auto& module : definition.modules) {
            const auto* instance = dynamic_cast<const BehaviourInstance*>(module.get());
            if (const auto* inner = instance ? graph.GetDefinitionByID(instance->PackageID()) : nullptr)
                Add(*inner);
        }
        open.pop_back();
    }

    const BehaviourRepository& graph;
    std::size_t total;
    std::vector<const BehaviourDefinition*> open;
};

}  // namespace

void ReserveExpansion(const BehaviourDefinition& definition, BehaviourRepository& graph) {
    Counter counter{graph, graph.expandedModules};
    counter.Add(definition);
    graph.expandedModules = counter.total;
}

}  // namespace quor::behaviour
