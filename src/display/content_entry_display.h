#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "behaviour/behaviour_container.h"
#include "display/display_host.h"
#include "platform/engine/resources.h"

namespace quor {

// Puts the asset packs of one content entry into the scene, for one viewer, and runs their graphs.
class ContentEntryDisplay final : public Component, public BehaviourDisplay {
public:
    using PackReference = BehaviourContainer::PackReference;

    void Initialize(DisplayHost& root);

    // Starts LoadAndDisplayEntry without waiting.
    void StartDisplaying(LoadedContentEntryPtr entry);
    void ReloadCurrentEntry() override;
    // Unloads everything and takes the busy panel of a load away; loads that still wait end without
    // showing anything.
    void StopDisplaying();
    bool IsLoading() const { return runningRootLoad != 0; }
    // Whether that entry is shown or on its way.
    bool IsDisplaying(const ContentEntry& entry) const;

    // Updates the entry and shows its root pack in place of all else, behind the busy panel. When
    // that fails, the scene root is told, unless the load was no longer wanted, and the task fails.
    // A later call ends an earlier one that still waits.
    Task<> LoadAndDisplayEntry(LoadedContentEntryPtr entry);
    // The pack's root object, without graphs. Null for an unknown type, and when all packs were
    // unloaded meanwhile. A load that fails leaves nothing behind.
    Task<GameObject*> LoadAssetPack(AssetPackType type, AssetPtr asset);
    void UnloadAssetPack(const PackReference& pack);
    void UnloadAllAssetPacks();

    // The hooks by which graphs show further packs and take them away.
    Task<PackReference> OnLoad(AssetPackType type, AssetPackPtr pack, AssetPtr asset);
    void OnUnload(const PackReference& pack) { UnloadAssetPack(pack); }

    // Around the models, the model parent and the world's origin, as of the last root load.
    const Bounds& CurrentBounds() const { return currentBounds; }

    // Each template puts its component on the root: GOSpawner, ImageView, VideoView, AudioView, PDFView.
    Template assetBundleViewPrefab, imageViewPrefab, videoViewPrefab, audioViewPrefab, pdfViewPrefab;
    Handle<GameObject> assetBundleSpawnParent, imageSpawnParent, videoSpawnParent, pdfSpawnParent,
        uiSpawnParent;
    // The display's own: it holds no graphs, only what the packs' containers get.
    Handle<BehaviourContainer> behaviourContainer;
    Handle<BehaviourMessagingSystem> messagingSystem;

private:
    Task<> ShowRootPack(LoadedContentEntryPtr loaded, std::uint64_t load);
    bool IsWanted(std::uint64_t load) const { return runningRootLoad == load; }
    Task<GameObject*> LoadAndDisplayAssetEntry(std::string path);
    GameObject& LoadAndDisplayUIEntry(const std::string& path);
    void Connect(BehaviourContainer& container);
    void StartGraphs(GameObject& root, const AssetPack& pack, const PackReference& reference);
    Task<> DelayedInit(std::string entryId, std::uint64_t shown);

    Handle<DisplayHost> helloARCore;
    BusyHold loading;  // of the latest root load, until it has settled
    std::map<std::string, Handle<GameObject>> loadedAssetPacks;  // the roots, by their references' ids
    LoadedContentEntryPtr loadedContentEntry;
    Bounds currentBounds;
    Vector3 contentEntryOriginalScale{1};

    // A load that has waited tells by these whether it is still wanted.
    std::uint64_t rootLoads = 0;
    std::uint64_t runningRootLoad = 0;  // 0 for none
    std::uint64_t clearings = 0;
};

}  // namespace quor
