/*
 * Loads the project configuration, builds the services that depend on it and keeps their data up
 * to date. Init does the first two and then runs the waiting callbacks; when no configuration
 * loads, the handler stays uninitialised and a later call tries again. RegularDataUpdate and
 * ManualDataUpdate differ in how soon they repeat an update. Both lead to DataUpdate, which runs
 * one update at a time, makes other callers wait for it and needs the services from Init.
 */
#include "config/quor_client_handler.h"

#include <algorithm>
#include <filesystem>

#include "behaviour/behaviour_service.h"
#include "model/dev_mode.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/engine.h"
#include "store/connectivity_utils.h"
#include "store/quor_one_file_utils.h"
#include "util/json/type_info.h"
#include "util/md5_tools.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

constexpr float kShortestUpdateInterval = 10;

void CopyConfigFromStreamingAssets(const std::string& target) {
    const std::string packaged = fs::path(Engine::Current().device.packagedDataPath) / "demoConfig.cry";
    const auto text = ReadFile(packaged);
    if (!text) LogInfo("Could not read file {} : {}", packaged, "it is missing or unreadable");
    // The user's own configuration is worth more than an empty file.
    if (text.value_or("").empty() && fs::exists(target)) return;
    WriteFileAtomically(target, text.value_or(""), FileAccess::OwnerOnly);
}

}  // namespace

void QuorClientHandler::Awake() {
    DEV_MODE = devMode;
}

void QuorClientHandler::Init(Handle<BusyIndicator> panel) {
    if (initialized) return;
    // Every module would count as unknown, and the next update would save the entries without graphs.
    if (!json::FindType(typeid(ModuleRecord)))
        throw Error("The module classes must be registered before the store is built");
    busyPanel = std::move(panel);
    DEV_MODE = devMode;
    projectConfig = LoadConfig();
    if (!projectConfig) return;
    BuildServices(*projectConfig);
    // Set before the callbacks run, so that one that subscribes again is called at once and does
    // not grow the list being emptied.
    initialized = true;
    InformInitializedSubscribers();
}

std::optional<ProjectConfig> QuorClientHandler::LoadConfig() const {
    Engine& engine = Engine::Current();
    const std::string path = fs::path(engine.device.persistentDataPath) / projectConfigFile;
    if (engine.preferences.GetInt("demo") == 1 || !fs::exists(path)) CopyConfigFromStreamingAssets(path);
    std::string text;
    LogErrorsOf([&] { text = quor::ProjectConfig::LoadJSonString(path); });
    // Cleared even after a failed load, so that the packaged file replaces the stored one only
    // once per request.
    engine.preferences.SetInt("demo", 0);

    auto config = FromJson<std::optional<quor::ProjectConfig>>(text);
    if (config) {
        LogInfo("{}", path);
    } else {
        LogError("QuorClientHandler: Could not load projectConfig!");
    }
    return config;
}

void QuorClientHandler::BuildServices(const quor::ProjectConfig& config) {
    // Host and project id choose the folder, so another project gets another folder while a new
    // API key keeps it.
    projectFolderPath = Engine::Current().device.persistentDataPath + "/" +
                        MD5Tools::CalculateMD5Hash(config.host + config.projectId) + "/";
    QuorOneFileUtils::ConfigureFilePath(projectFolderPath);
    assetService = std::make_shared<quor::AssetService>(config.host, config.projectId, config.projectAPIKey,
                                                        _downloadMarkers, projectFolderPath);
    behaviourService = std::make_shared<quor::BehaviourService>(
        WebserviceUtil(config.host), config.projectAPIKey, config.projectId,
        fs::path(projectFolderPath) / behaviourDefinitionFilePath);
    uiService.emplace(WebserviceUtil(config.host));
}

void QuorClientHandler::SubscribeInitialized(std::function<void()> callback) {
    if (initialized) return callback();
    initializedSubscribers.push_back(std::move(callback));
}

void QuorClientHandler::InformInitializedSubscribers() {
    // Runs the latest subscriber first: A, B, C are called as C, B, A.
    while (!initializedSubscribers.empty()) {
        initializedSubscribers.back()();
        initializedSubscribers.pop_back();
    }
}

void QuorClientHandler::HandlePreloading() {
    if (assetService && cacheConfig == CacheConiguration::PRELOAD_DATA_AND_ASSETS)
        assetService->UpdateAllAssetFiles().Detach();
}

Task<> QuorClientHandler::DataUpdate() {
    LogInfo("updating...");
    // Offline is no error: the update time stays as it was, so the next request tries again.
    if (!ConnectivityUtils::InternetAvailable()) co_return;
    if (updating) {
        // Two updates at once would fetch everything twice and end in two lists.
        updateHold.Renew(BlendMode::INSTANT);
        updateHold.SetProgress(updateStep);
        // Waits for the end, not for success: an error goes to the caller that started the update,
        // and this one returns normally.
        co_await updateEnded.Wait();
        co_return;
    }
    updating = true;
    try {
        co_await RunDataUpdate();
    } catch (...) {
        // Cleared before the waiters resume, so that one that asks again starts an update and does
        // not wait for an end already signalled.
        updating = false;
        updateEnded.ResumeAll();
        throw;
    }
    updating = false;
    updateEnded.ResumeAll();
}

// The panel is the update's only while no later job or screen has taken it; see BusyHold.
Task<> QuorClientHandler::RunDataUpdate() {
    quor::AssetService& store = AssetService();
    updateHold = busyPanel->Hold(BlendMode::INSTANT);
    ShowUpdateStep("Initializing Assets");
    co_await store.UpdateData(updateHold);
    ShowUpdateStep("Downloading Behaviour Definitions");
    const auto definitions = co_await behaviourService->DownloadBehaviourDefinitionsAsync();
    ShowUpdateStep("Storing Behaviours");
    co_await behaviourService->SaveBehaviourDefinitionsAsync(definitions);

    // Reached only after the definitions are saved, so a failed update does not delay the next
    // attempt.
    _lastUpdateTime = Engine::Current().Time().time;
    dataInitialized = true;
    std::exchange(updateHold, {}).Hide(BlendMode::INSTANT);
}

void QuorClientHandler::ShowUpdateStep(const char* step) {
    // Kept for DataUpdate, which shows the step again for a second caller. Only the pointer is
    // stored, so the text must outlive the update.
    updateStep = step;
    updateHold.SetProgress(step);
}

Task<> QuorClientHandler::RegularDataUpdate() {
    // An interval of 3 seconds counts as 10, one of 60 stays 60.
    if (UpdatedWithin(std::max(_updateInterval, kShortestUpdateInterval))) co_return;
    LogInfo("updating regular...");
    co_await DataUpdate();
}

Task<> QuorClientHandler::ManualDataUpdate() {
    if (UpdatedWithin(kShortestUpdateInterval)) co_return;
    LogInfo("updating manual...");
    co_await DataUpdate();
}

bool QuorClientHandler::UpdatedWithin(double seconds) const {
    // False until a first update has succeeded. After one at 100, with 60 seconds given, 159 is
    // within and 160 is not.
    return dataInitialized && Engine::Current().Time().time - _lastUpdateTime < seconds;
}

// Inside the class this name means the method, so the type is written quor::ProjectConfig there.
const ProjectConfig& QuorClientHandler::ProjectConfig() const {
    return Require(projectConfig);
}

AssetService& QuorClientHandler::AssetService() const {
    return Require(assetService);
}

BehaviourService& QuorClientHandler::BehaviourService() const {
    return Require(behaviourService);
}

const UIService& QuorClientHandler::UIService() const {
    return Require(uiService);
}

}  // namespace quor
