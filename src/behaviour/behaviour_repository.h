#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "behaviour/behaviour.h"
#include "behaviour/module_index.h"
#include "platform/engine/object.h"

namespace quor::behaviour {

using Modules = std::vector<std::unique_ptr<IBehaviour>>;
// The sub-graph definitions of a project; null when there are none to be had.
using Definitions = std::shared_ptr<const std::vector<BehaviourDefinition>>;

// Fresh modules with the same ids, in the same order.
Modules CloneModules(const ModuleList& graph);

// Owns the modules of one running graph, and is how they find each other. The container keeps it, and so
// does every chain that is under way.
class BehaviourRepository {
public:
    static std::shared_ptr<BehaviourRepository> Create(Handle<BehaviourContainer> container, Modules modules,
                                                       Definitions definitions);
    // With fresh copies of the graph's modules; its definitions come as it is brought to life.
    static std::shared_ptr<BehaviourRepository> Copy(Handle<BehaviourContainer> container,
                                                     const ModuleList& graph);
    // For a sub-graph, which lives as long as the graph around it.
    BehaviourRepository(const BehaviourRepository& outer, Modules modules);

    const Handle<BehaviourContainer>& Container() const { return container; }
    const Modules& Behaviors() const { return modules; }
    bool IsSubGraph() const { return isSubGraph; }

    // The first with that id, or null.
    IBehaviour* GetBehaviourByID(std::string_view id) const;
    const BehaviourDefinition* GetDefinitionByID(std::string_view id) const;

    // Initialises, connects and starts the modules. Here and in CleanUp, the error of one module is
    // logged and the others go on.
    void BringToLife();
    void BringToLife(Definitions cached) {
        definitions = std::move(cached);
        BringToLife();
    }
    void CleanUp();

    // What the graph's sub-graph instances have expanded to so far, in modules.
    std::size_t expandedModules = 0;

private:
    BehaviourRepository(Handle<BehaviourContainer> container, Definitions definitions);
    void Adopt(Modules adopted, std::weak_ptr<const void> owner);
    void Adopt(std::unique_ptr<IBehaviour> module);

    Handle<BehaviourContainer> container;
    Definitions definitions;
    GraphMemory memory;  // where the copies lie; declared before them, it outlives them
    Modules modules;
    std::vector<IBehaviour*> connecting, starting;  // those of the modules that take part in those steps
    ModuleIndex modulesById{modules};
    std::weak_ptr<const void> graph;
    bool isSubGraph = false;
};

}  // namespace quor::behaviour
