/*
 * Brings the graphs of an asset pack to life and looks after the project's sub-graph definitions.
 * Graphs get the definitions cached from the file. Downloads build up a list of their own, asking
 * only for what changed since the last accepted response; that list goes to the caller and is
 * neither saved nor put in the cache here.
 */
#include "behaviour/behaviour_service.h"

#include <algorithm>
#include <utility>

#include "behaviour/behaviour_container.h"
#include "model/requests.h"
#include "platform/core/completion.h"
#include "util/file_persistence_handler.h"

namespace quor {
namespace {

using DefinitionList = std::vector<BehaviourDefinition>;

behaviour::Definitions Load(const std::string& path) {
    std::shared_ptr<DefinitionList> definitions;
    FilePersistenceHandler<std::shared_ptr<DefinitionList>>(path).TryLoad(definitions);
    return definitions;
}

void Save(const std::string& path, const behaviour::Definitions& definitions) {
    // Null is skipped, so passing on the result of a failed download leaves the file as it was.
    if (definitions) FilePersistenceHandler<DefinitionList>(path).TryPersist(*definitions);
}

// Replaces known definitions in place, appends new ones and deletes last, so an id in both lists
// ends up deleted. With A and B known, B and C modified and A deleted, the new B and C remain.
DefinitionList Merge(DefinitionList all, GetBehaviourDefinitionResponse changes) {
    for (BehaviourDefinition& changed : changes.modifiedModules.value_or(DefinitionList())) {
        auto* known = behaviour::FindById(all, &BehaviourDefinition::uniqueID, changed.uniqueID);
        (known ? *known : all.emplace_back()) = std::move(changed);
    }
    for (const std::string& id : changes.deletedModuleIds)
        std::erase_if(all, [&](const BehaviourDefinition& definition) { return definition.uniqueID == id; });
    return all;
}

}  // namespace

BehaviourService::BehaviourService(WebserviceUtil webService, std::string apiKey, std::string projectID,
                                   std::string behaviourDefinitionFilePath)
    : webService(std::move(webService)),
      projectID(std::move(projectID)),
      apiKey(std::move(apiKey)),
      behaviourDefinitionFilePath(std::move(behaviourDefinitionFilePath)) {}

BehaviourContainer::Repositories BehaviourService::Attach(BehaviourContainer& container,
                                                          const AssetPack& assetPack) {
    // All are copied first: a chain that starts may replace the pack's record.
    BehaviourContainer::Repositories repositories;
    for (const ModuleList& graph : assetPack.behaviours.graphs)
        repositories.push_back(behaviour::BehaviourRepository::Copy(container, graph));
    // Every graph is started only after the whole loop above, and the local list keeps them all
    // alive meanwhile.
    for (const auto& repository : repositories) repository->BringToLife(CachedDefinitions());
    return repositories;
}

const behaviour::Definitions& BehaviourService::CachedDefinitions() {
    // A null result is not remembered, so the file is tried again at the next call.
    if (!cachedDefinitions) cachedDefinitions = LoadBehaviourDefinitions();
    return cachedDefinitions;
}

behaviour::Definitions BehaviourService::LoadBehaviourDefinitions() const {
    return Load(behaviourDefinitionFilePath);
}

Task<behaviour::Definitions> BehaviourService::LoadBehaviourDefinitionsAsync() const {
    // The path is copied into the job, which therefore does not need the service to outlive it.
    return RunOnWorker([path = behaviourDefinitionFilePath] { return Load(path); });
}

void BehaviourService::SaveBehaviourDefinitions(const Definitions& definitions) const {
    Save(behaviourDefinitionFilePath, definitions);
}

Task<> BehaviourService::SaveBehaviourDefinitionsAsync(Definitions definitions) const {
    // The job shares ownership of the list, so the caller may let go of it at once.
    return RunOnWorker([path = behaviourDefinitionFilePath, definitions] { Save(path, definitions); });
}

// Gives null when the response is not accepted. Members are used after the wait, so the service
// must live until the task is done.
Task<behaviour::Definitions> BehaviourService::DownloadBehaviourDefinitionsAsync() {
    auto response =
        co_await webService.SendRequest(GetBehaviourDefinitionRequest(projectID, apiKey, changedSince));
    // An error envelope lists nothing, and must not count as a project without definitions.
    if (!response || (!response->modifiedModules && !(response->success && downloaded))) co_return nullptr;
    // Moved on only for an accepted response, so after a failure the same span is asked for again.
    // It is read before the response is moved from below.
    changedSince = response->timestamp;
    // Builds a new list each time, because callers may still hold the previous one. Without a
    // previous list, the check above has made sure that modifiedModules is there.
    downloaded = std::make_shared<DefinitionList>(downloaded ? Merge(*downloaded, std::move(*response))
                                                             : std::move(*response->modifiedModules));
    co_return downloaded;
}

}  // namespace quor
