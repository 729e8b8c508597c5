/*
 * Loads the packs of one content entry below the spawn parents and gives each pack's root a
 * behaviour container, whose hooks lead back here to load or unload further packs. A root load
 * updates the entry, clears what was shown, creates the root pack, starts its graphs and raises
 * the host's events a moment later. As loads wait, they can be overtaken: each remembers its load
 * number or the count of clearings, compares it after waiting, and drops its result if it has
 * changed. Initialize has to come before StartDisplaying.
 */
#include "display/content_entry_display.h"

#include "behaviour/behaviour_messaging_system.h"
#include "behaviour/behaviour_service.h"
#include "behaviour/references/asset_pack_reference.h"
#include "behaviour/variables/global_variable.h"
#include "config/quor_client_handler.h"
#include "display/game_object_extension.h"
#include "display/media/audio_view.h"
#include "display/media/image_view.h"
#include "display/media/pdf_view.h"
#include "display/media/video_view.h"
#include "display/models/go_spawner.h"
#include "platform/core/errors.h"
#include "platform/core/scope_exit.h"
#include "platform/engine/engine.h"
#include "store/quor_one_file_utils.h"
#include "ui/described/ui_instantiator.h"

namespace quor {
namespace {

constexpr double kSettlingSeconds = 0.2;
constexpr float kSmallestScaling = 0.000001f;

// Gone from the picture at once, though it is destroyed only at the end of the frame.
void Discard(Handle<GameObject> root) {
    if (!root) return;
    root->hidden = true;
    root->Destroy();
}

template <class View>
GameObject& ShowInView(const Template& prefab, std::string name, GameObject& parent,
                       const std::string& path) {
    GameObject& root = Instantiate(prefab, std::move(name), parent);
    // Show throws when the file is missing, for instance; without the catch an empty view would
    // stay in the scene, as no map entry leads to it yet.
    try {
        Require(root.GetComponent<View>()).Show(path);
    } catch (...) {
        Discard(root);
        throw;
    }
    return root;
}

[[noreturn]] void ThrowUnknownType(const AssetPack& pack) {
    throw Error(fmt::format("Could not load AssetPack {}: its type {} is unknown", pack._id, int(pack.type)));
}

}  // namespace

void ContentEntryDisplay::Initialize(DisplayHost& root) {
    // Kept because every root load may change the scale; UnloadAllAssetPacks puts this one back.
    contentEntryOriginalScale = transform().LocalScale();
    helloARCore = root;
    behaviourContainer->quorClient = root.quorClientHandler.Get();
}

void ContentEntryDisplay::StartDisplaying(LoadedContentEntryPtr entry) {
    // The hooks come first: ReloadCurrentEntry does nothing while the container has no OnLoad.
    Connect(*behaviourContainer);
    loadedContentEntry = std::move(entry);
    ReloadCurrentEntry();
}

void ContentEntryDisplay::ReloadCurrentEntry() {
    // A chain of a graph that has just been unloaded may still ask for this after the display was stopped.
    if (behaviourContainer->OnLoad) LoadAndDisplayEntry(loadedContentEntry).Detach();
}

void ContentEntryDisplay::StopDisplaying() {
    // This empties only the display's own container. The containers of the packs keep their copies
    // of the hooks until they are destroyed, so OnLoad and ReloadCurrentEntry look at this one to
    // see whether the display is stopped.
    behaviourContainer->OnLoad = nullptr;
    behaviourContainer->OnUnLoad = nullptr;
    // Load numbers start at 1, so 0 makes every waiting root load unwanted. Loads begun by graphs
    // notice the clearing that follows instead.
    runningRootLoad = 0;
    UnloadAllAssetPacks();
    std::exchange(loading, {}).Hide(BlendMode::BLEND);
}

bool ContentEntryDisplay::IsDisplaying(const ContentEntry& entry) const {
    // An entry counts from the start of its load, before there is any pack in the map.
    return (runningRootLoad != 0 || !loadedAssetPacks.empty()) && loadedContentEntry &&
           loadedContentEntry->contentEntry && loadedContentEntry->contentEntry->_id == entry._id;
}

Task<> ContentEntryDisplay::LoadAndDisplayEntry(LoadedContentEntryPtr loaded) {
    const std::uint64_t load = runningRootLoad = ++rootLoads;
    // Only the latest load may reset the number. If load 1 still waits when load 2 begins, the
    // number is 2, and the end of load 1 leaves it so.
    const ScopeExit finish([&] { runningRootLoad = IsWanted(load) ? 0 : runningRootLoad; });
    try {
        co_await ShowRootPack(std::move(loaded), load);
    } catch (...) {
        // Else the busy panel would go on saying "Loading Asset" until the user gives up.
        if (IsWanted(load)) {
            std::exchange(loading, {}).Hide(BlendMode::BLEND);
            helloARCore->ShowLoadingFailure(*this);
        }
        throw;
    }
}

Task<> ContentEntryDisplay::ShowRootPack(LoadedContentEntryPtr loaded, std::uint64_t load) {
    const ContentEntryPtr entry = Require(loaded).contentEntry;
    const auto isWanted = [&] { return IsWanted(load); };

    loading = helloARCore->ShowBusyPanel("Loading Asset");
    co_await helloARCore->quorClientHandler->AssetService().UpdateContentEntry(entry, loading);
    // What was shown before is still untouched here, so an overtaken load ends without a trace in
    // the scene. The root pack is looked up only after the update, which may have changed the
    // entry.
    if (!isWanted()) co_return;
    const AssetPackPtr pack = loaded->assetPack = AssetService::GetRootAssetPack(entry);
    loaded->asset = helloARCore->quorClientHandler->AssetService().GetAsset(pack);

    UnloadAllAssetPacks();
    behaviourContainer->quorClient->Behaviours().ClearDefinitions();
    Engine::Current().preferences.SetInt(entry->_id, 1);
    // A scaling of 0.5 is used as it is; 0, a negative number or NaN gives 1. This has to follow
    // UnloadAllAssetPacks, which resets the scale.
    transform().SetLocalScale(Vector3(entry->scaling >= kSmallestScaling ? entry->scaling : 1));

    if (!pack) throw Error(fmt::format("Could not load the entry {}: it has no AssetPack", entry->_id));
    // Read after this load's own clearing, which must not count as an interruption: if that raised
    // the count from 4 to 5, 5 is the number to compare with.
    const std::uint64_t clearingsBefore = clearings;
    GameObject* root = co_await LoadAssetPack(pack->type, loaded->asset);
    // This test precedes the one for null, since an interrupted load may return null too and would
    // otherwise be reported as an unknown type.
    if (!isWanted() || clearings != clearingsBefore) co_return Discard(root);
    if (!root) ThrowUnknownType(*pack);
    if (auto* sound = root->GetComponent<AudioView>()) sound->ShowControls();

    const auto reference = std::make_shared<behaviour::AssetPackReference>(root);
    // The variables are set before the graphs that may read them start.
    behaviour::GlobalVariable::SetVariableDatas(entry->behaviourVariables);
    StartGraphs(*root, *pack, reference);
    loadedAssetPacks.emplace(reference->Id(), root);
    DelayedInit(entry->_id, clearingsBefore).Detach();
}

// Once what was shown is gone (the display was stopped, or a later load began), so is its reason to speak.
Task<> ContentEntryDisplay::DelayedInit(std::string entryId, std::uint64_t shown) {
    co_await Seconds(kSettlingSeconds);
    if (IsDestroyed() || clearings != shown) co_return;
    // Begins as a box of no size at the parent. With the parent at (0, 0, 2) and no models, the
    // result reaches from z = 0 to z = 2, as the filtered bounds contain the origin.
    currentBounds = Bounds::Around(assetBundleSpawnParent->transform().Position(), {});
    currentBounds.Encapsulate(GameObjectExtension::GetBoundsFiltered(*assetBundleSpawnParent));
    helloARCore->getBoundsEvent(currentBounds);
    std::exchange(loading, {}).Hide(BlendMode::BLEND);
    helloARCore->onContentLoadedEvent(entryId);
}

Task<ContentEntryDisplay::PackReference> ContentEntryDisplay::OnLoad(AssetPackType type, AssetPackPtr pack,
                                                                     AssetPtr asset) {
    const AssetPack& wanted = Require(pack);
    const std::uint64_t clearingsBefore = clearings;
    // A graph's chain can outlive StopDisplaying and still call this; then nothing is loaded and
    // the caller gets the error below.
    const bool isStarted = behaviourContainer->OnLoad != nullptr;
    GameObject* root = isStarted ? co_await LoadAssetPack(type, std::move(asset)) : nullptr;
    if (!isStarted || clearings != clearingsBefore)
        throw Error(fmt::format("AssetPack {} is not shown: its entry was unloaded meanwhile", wanted._id));
    if (!root) ThrowUnknownType(wanted);

    const auto reference = std::make_shared<behaviour::AssetPackReference>(root);
    loadedAssetPacks.emplace(reference->Id(), root);
    StartGraphs(*root, wanted, reference);
    co_return reference;
}

Task<GameObject*> ContentEntryDisplay::LoadAssetPack(AssetPackType type, AssetPtr asset) {
    // The asset is empty when the pack has none for this device, so this is an expected failure
    // and not only a guard.
    if (!asset || !asset->file) throw Error("Could not load the AssetPack: it has no file for this device");
    const std::string path =
        QuorOneFileUtils::PathIn(QuorOneFileUtils::AssetPath(), asset->file->persistenceFilename);
    switch (type) {
        case AssetPackType::ASSETBUNDLE:
            co_return co_await LoadAndDisplayAssetEntry(path);
        case AssetPackType::IMAGE:
            co_return &ShowInView<ImageView>(imageViewPrefab, "ImageView", *imageSpawnParent, path);
        case AssetPackType::VIDEO:
            co_return &ShowInView<VideoView>(videoViewPrefab, "VideoView", *videoSpawnParent, path);
        case AssetPackType::PDF:
            co_return &ShowInView<PDFView>(pdfViewPrefab, "PDFView", *pdfSpawnParent, path);
        case AssetPackType::UI:
            co_return &LoadAndDisplayUIEntry(path);
        case AssetPackType::AUDIO:
            co_return &ShowInView<AudioView>(audioViewPrefab, "AudioView", *assetBundleSpawnParent, path);
    }
    // Reached by a type that has no case above; the callers turn the null into an error that names
    // the pack.
    co_return nullptr;
}

Task<GameObject*> ContentEntryDisplay::LoadAndDisplayAssetEntry(std::string path) {
    const std::uint64_t clearingsBefore = clearings;
    Handle<GameObject> root = Instantiate(assetBundleViewPrefab, "AssetBundleView", *assetBundleSpawnParent);
    // Covers both a spawner that throws and a clearing during the wait. The root is not in
    // loadedAssetPacks yet, so UnloadAllAssetPacks cannot reach it.
    const ScopeExit discardUnlessTaken([&] { Discard(root); });
    co_await Require(root->GetComponent<GOSpawner>()).SpawnNewOrFromCache(std::move(path));
    // Taking the root out of the handle leaves the guard nothing to discard.
    co_return clearings == clearingsBefore ? std::exchange(root, nullptr).Get() : nullptr;
}

GameObject& ContentEntryDisplay::LoadAndDisplayUIEntry(const std::string& path) {
    const described::UIInstantiator instantiator;
    GameObject* root = instantiator.InstantiateUIRecursively(
        instantiator.DeserializeUIInstanceDescriptionFromFile(path), nullptr, {messagingSystem});
    if (!root) throw Error("Could not read a UI description from " + path);
    root->SetParent(&*uiSpawnParent, Keep::LocalPose);
    return *root;
}

void ContentEntryDisplay::Connect(BehaviourContainer& container) {
    container.rootDisplay = this;
    // The hooks hold a handle to the display, and copies of them go to the container of every
    // pack.
    container.OnLoad = [self = Handle(this)](AssetPackType type, AssetPackPtr pack, AssetPtr asset) {
        return self->OnLoad(type, std::move(pack), std::move(asset));
    };
    container.OnUnLoad = [self = Handle(this)](const PackReference& pack) { self->OnUnload(pack); };
}

void ContentEntryDisplay::StartGraphs(GameObject& root, const AssetPack& pack,
                                      const PackReference& reference) {
    // The container sits on the pack's own root and so goes away with it. Its hooks, messaging and
    // client are set before the graphs are initialised, which may need them at once.
    auto& container = root.AddComponent<BehaviourContainer>();
    Connect(container);
    container.messagingSystem = messagingSystem;
    container.quorClient = behaviourContainer->quorClient;
    container.InitializeRootAssetPackBehaviours(root, pack, reference);
}

void ContentEntryDisplay::UnloadAssetPack(const PackReference& pack) {
    // Taken out of the map before it is discarded, so a second unloading of the same pack finds
    // nothing and is only logged.
    const auto held = loadedAssetPacks.extract(Require(pack).Id());
    if (!held) return LogInfo("Unable to unload AssetPack: Id {} was not found.", pack->Id());
    Discard(held.mapped());
}

void ContentEntryDisplay::UnloadAllAssetPacks() {
    // Counted even if no pack is loaded, since one may be on its way.
    ++clearings;
    transform().SetLocalScale(contentEntryOriginalScale);
    // The map is emptied first, so the loop walks a copy that no other call can alter.
    for (const auto& [id, root] : std::exchange(loadedAssetPacks, {})) Discard(root);
}

}  // namespace quor
