/*
 * Owns the modules of a running graph and takes them through initialising, connecting, starting
 * and cleaning up. Each way of building a repository ends in Adopt, which gives a module its graph
 * pointer, sorts it into the steps it takes part in and indexes it.
 */
#include "behaviour/behaviour_repository.h"

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quor::behaviour {
namespace {

// About what a copied module takes with its sockets.
constexpr std::size_t kBytesPerModule = 1024;

template <class List, class Step>
void Guarded(const List& modules, const Step& step) {
    for (const auto& module : modules) LogErrorsOf([&] { step(*module); });
}

}  // namespace

// Keeps the order of the graph, and with it which module is found first when two share an id.
Modules CloneModules(const ModuleList& graph) {
    Modules copies;
    copies.reserve(graph.size());
    for (const auto& module : graph)
        copies.push_back(static_cast<const IBehaviour&>(Require(module)).Clone());
    return copies;
}

std::shared_ptr<BehaviourRepository> BehaviourRepository::Create(Handle<BehaviourContainer> container,
                                                                 Modules modules, Definitions definitions) {
    std::shared_ptr<BehaviourRepository> repository(
        new BehaviourRepository(std::move(container), std::move(definitions)));
    // The modules get a weak pointer to the repository, which is why it must already be held by a
    // shared_ptr here.
    repository->Adopt(std::move(modules), repository);
    return repository;
}

// Each copy is indexed while it is still in the cache: a large graph is larger than the cache, and
// another pass over all its modules would cost more per module than it does for a small one.
std::shared_ptr<BehaviourRepository> BehaviourRepository::Copy(Handle<BehaviourContainer> container,
                                                               const ModuleList& graph) {
    std::shared_ptr<BehaviourRepository> repository(new BehaviourRepository(std::move(container), nullptr));
    // Set before the first Adopt, which passes it on to the module. Being weak, it does not keep
    // the repository alive by itself.
    repository->graph = repository;
    repository->modules.reserve(graph.size());
    repository->modulesById.Reserve(graph.size());
    // For 200 modules this announces 200 * 1024 = 204800 bytes.
    repository->memory.Expect(graph.size() * kBytesPerModule);
    // Has to stand before the first Clone, so that the copies are allocated in this repository's
    // memory.
    const GraphMemory::Scope scope(repository->memory);
    for (const auto& module : graph)
        repository->Adopt(static_cast<const IBehaviour&>(Require(module)).Clone());
    return repository;
}

BehaviourRepository::BehaviourRepository(Handle<BehaviourContainer> container, Definitions definitions)
    : container(std::move(container)), definitions(std::move(definitions)) {}

// Passes on the outer graph's pointer instead of one to itself, so at any depth of nesting the
// modules hold on to the outermost repository.
BehaviourRepository::BehaviourRepository(const BehaviourRepository& outer, Modules modules)
    : container(outer.container), definitions(outer.definitions), isSubGraph(true) {
    Adopt(std::move(modules), outer.graph);
}

void BehaviourRepository::Adopt(Modules adopted, std::weak_ptr<const void> owner) {
    graph = std::move(owner);
    modules.reserve(adopted.size());
    modulesById.Reserve(modules.size() + adopted.size());
    for (auto& module : adopted) Adopt(std::move(module));
}

void BehaviourRepository::Adopt(std::unique_ptr<IBehaviour> module) {
    module->graph = graph;
    // Steps of 3 put a module in both lists, 1 only in this one, and 0 in neither; it is
    // initialised and cleaned up all the same.
    if (module->steps & IBehaviour::kConnects) connecting.push_back(module.get());
    if (module->steps & IBehaviour::kStarts) starting.push_back(module.get());
    modules.push_back(std::move(module));
    // Indexes the module just appended, so it must follow the push_back.
    modulesById.AddLast();
}

IBehaviour* BehaviourRepository::GetBehaviourByID(std::string_view id) const {
    return modulesById.Find(id);
}

const BehaviourDefinition* BehaviourRepository::GetDefinitionByID(std::string_view id) const {
    return definitions ? FindById(*definitions, &BehaviourDefinition::uniqueID, id) : nullptr;
}

void BehaviourRepository::BringToLife() {
    // Each pass ends before the next begins, so Connect can count on every module having had its
    // turn at Initialize. A module whose Initialize failed is only logged and still gets the later
    // steps.
    Guarded(modules, [this](IBehaviour& module) { module.Initialize(*this); });
    Guarded(connecting, [this](IBehaviour& module) { module.Connect(*this); });
    Guarded(starting, [](IBehaviour& module) { module.Start(); });
}

void BehaviourRepository::CleanUp() {
    Guarded(modules, [](IBehaviour& module) { module.CleanUp(); });
}

}  // namespace quor::behaviour
