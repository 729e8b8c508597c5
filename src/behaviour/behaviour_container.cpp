/*
 * Ties a shown asset pack to its running graphs. It records what modules may ask for, has the
 * service attach the graphs, and hands loading and unloading to the callbacks of the display.
 */
#include "behaviour/behaviour_container.h"

#include <utility>

#include "behaviour/behaviour_repository.h"
#include "behaviour/behaviour_service.h"
#include "behaviour/references/asset_pack_reference.h"
#include "platform/core/errors.h"
#include "platform/engine/game_object.h"
#include "store/asset_service.h"

namespace quor {

void BehaviourContainer::InitializeRootAssetPackBehaviours(GameObject& root, const AssetPack& assetPack,
                                                           PackReference reference) {
    // Root, entry and reference are in place before Attach, since that already starts the modules.
    // The list of graphs is still empty while they start.
    InitializeRootAssetPackBehaviours(root, assetPack);
    assetPackReference = std::move(reference);
    graphs = quorClient->Behaviours().Attach(*this, assetPack);
}

void BehaviourContainer::InitializeRootAssetPackBehaviours(GameObject& root, const AssetPack& assetPack) {
    RootObject = root;
    contentEntry = assetPack.parent.lock();
}

Task<BehaviourContainer::PackReference> BehaviourContainer::LoadAssetPack(AssetPackPtr assetPack) {
    AssetPtr asset = quorClient->Assets().GetAsset(assetPack);
    if (!OnLoad) throw NullReferenceError("There is no display to load an asset pack into");
    co_return co_await OnLoad(Require(assetPack).type, assetPack, std::move(asset));
}

void BehaviourContainer::UnloadAssetPack(PackReference reference) {
    // The graphs are cleaned up before the display takes the pack away.
    if (assetPackReference && Require(reference).Id() == assetPackReference->Id()) CleanUpGraphs();
    if (OnUnLoad) OnUnLoad(std::move(reference));
}

void BehaviourContainer::CleanUpGraphs() {
    // Empties the member first, so a nested call, or OnDestroy after an unload, finds nothing left
    // to clean up.
    for (const auto& graph : std::exchange(graphs, {})) graph->CleanUp();
}

}  // namespace quor
