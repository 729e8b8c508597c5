#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "behaviour/forward.h"
#include "model/content.h"
#include "platform/engine/component.h"

namespace quor {

class AssetService;

// The client handler, as graphs see it. A component implements it.
class BehaviourClient {
public:
    virtual ~BehaviourClient() = default;
    // These throw NullReferenceError while there are no services.
    virtual BehaviourService& Behaviours() = 0;
    virtual AssetService& Assets() = 0;
};

// The display that shows a pack, as graphs see it. A component implements it.
class BehaviourDisplay {
public:
    virtual ~BehaviourDisplay() = default;
    // Returns without waiting for the load.
    virtual void ReloadCurrentEntry() = 0;
};

// Lies on the root object of a shown asset pack, owns that pack's running graphs and cleans them up
// when it is destroyed. The display fills in the public members and then initialises it.
class BehaviourContainer final : public Component {
public:
    using PackReference = std::shared_ptr<behaviour::AssetPackReference>;
    using Repositories = std::vector<std::shared_ptr<behaviour::BehaviourRepository>>;

    // Returns when every graph of the pack has started.
    void InitializeRootAssetPackBehaviours(GameObject& root, const AssetPack& assetPack,
                                           PackReference reference);
    // Attaches nothing.
    void InitializeRootAssetPackBehaviours(GameObject& root, const AssetPack& assetPack);

    const ContentEntryPtr& GetContentEntry() const { return contentEntry; }
    const PackReference& GetAssetPackReference() const { return assetPackReference; }
    const Repositories& Graphs() const { return graphs; }

    // Has the display show another pack, under a root and a container of its own.
    Task<PackReference> LoadAssetPack(AssetPackPtr assetPack);
    // Cleans up this container's graphs if the pack is its own, then has the display unload the pack.
    void UnloadAssetPack(PackReference reference);
    void ReloadContentEntry() { rootDisplay->ReloadCurrentEntry(); }

    std::function<Task<PackReference>(AssetPackType, AssetPackPtr, AssetPtr)> OnLoad;
    std::function<void(PackReference)> OnUnLoad;
    Handle<GameObject> RootObject;
    Handle<BehaviourClient> quorClient;
    Handle<BehaviourMessagingSystem> messagingSystem;
    Handle<BehaviourDisplay> rootDisplay;

private:
    void OnDestroy() override { CleanUpGraphs(); }
    void CleanUpGraphs();

    ContentEntryPtr contentEntry;
    PackReference assetPackReference;
    Repositories graphs;
};

}  // namespace quor
