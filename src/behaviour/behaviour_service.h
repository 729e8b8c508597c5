#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/behaviour_repository.h"
#include "model/forward.h"
#include "net/webservice_util.h"

namespace quor {

// Attaches graphs to shown asset packs, and keeps the project's sub-graph definitions in a file and in
// memory. Main thread only. Held by std::shared_ptr, it stays in memory while it downloads.
class BehaviourService : public std::enable_shared_from_this<BehaviourService> {
public:
    using Definitions = behaviour::Definitions;

    BehaviourService(WebserviceUtil webService, std::string apiKey, std::string projectID,
                     std::string behaviourDefinitionFilePath);

    // Starts a fresh copy of each graph of the pack, one graph after the other.
    std::vector<std::shared_ptr<behaviour::BehaviourRepository>> Attach(BehaviourContainer& container,
                                                                        const AssetPack& assetPack);

    // Those in memory, else those in the file.
    const Definitions& CachedDefinitions();
    void ClearDefinitions() { cachedDefinitions = nullptr; }

    // Null when the file is missing, empty or unreadable.
    Definitions LoadBehaviourDefinitions() const;
    Task<Definitions> LoadBehaviourDefinitionsAsync() const;
    // Null leaves the file as it is. Fails with Error when it cannot be written.
    void SaveBehaviourDefinitions(const Definitions& definitions) const;
    Task<> SaveBehaviourDefinitionsAsync(Definitions definitions) const;

    // Asks for what changed since the last download of this run and yields all the definitions that the
    // project now has; null when there is no answer.
    Task<Definitions> DownloadBehaviourDefinitionsAsync();

private:
    WebserviceUtil webService;
    std::string projectID;
    std::string apiKey;
    float changedSince = 0;
    std::string behaviourDefinitionFilePath;
    Definitions cachedDefinitions;
    Definitions downloaded;  // the project's definitions as of `changedSince`
};

}  // namespace quor
