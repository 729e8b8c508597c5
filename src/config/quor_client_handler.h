#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "behaviour/behaviour_container.h"
#include "config/project_config.h"
#include "net/ui_service.h"
#include "platform/core/wait_list.h"
#include "platform/engine/component.h"
#include "store/asset_service.h"
#include "store/busy_indicator.h"

namespace quor {

// The main scene's owner of the project configuration and of the services built from it.
class QuorClientHandler : public Component, public BehaviourClient {
public:
    using CacheConiguration = quor::AssetService::CacheConiguration;

    // Loads the configuration, the packaged demo's when the preference "demo" is 1 or there is no
    // other, and builds the services. Without a readable one it logs that and stays uninitialised.
    void Init(Handle<BusyIndicator> busyPanel);
    bool IsInitialized() const { return initialized; }
    // Runs `callback` now or else at the end of Init, where the last subscribed goes first.
    void SubscribeInitialized(std::function<void()> callback);

    // Starts downloading every entry's files, if `cacheConfig` asks for that.
    void HandlePreloading();
    // Brings the store and the sub-graph definitions up to date, behind the busy panel. A call while an
    // update runs joins it, showing the panel again for it, and ends when it does.
    Task<> DataUpdate();
    // The same, unless an update ended within `_updateInterval`, or within ten seconds.
    Task<> RegularDataUpdate();
    Task<> ManualDataUpdate();

    // These throw NullReferenceError until the handler is initialised.
    const quor::ProjectConfig& ProjectConfig() const;
    quor::AssetService& AssetService() const;
    quor::BehaviourService& BehaviourService() const;
    const quor::UIService& UIService() const;
    // Ends in "/".
    const std::string& ProjectFolderPath() const { return projectFolderPath; }
    CacheConiguration CacheConfig() const { return cacheConfig; }
    std::uint32_t MaxMobileDataSize() const { return maxMobileDataSize; }

    // Settings, to be given before Init.
    bool devMode = false;  // becomes DEV_MODE
    std::string projectConfigFile = "projectConfig.json";
    CacheConiguration cacheConfig = CacheConiguration::PRELOAD_DATA;
    bool _downloadMarkers = false;
    float _updateInterval = 600;  // seconds
    std::uint32_t maxMobileDataSize = 524288;
    std::string behaviourDefinitionFilePath = "behaviourDefinitions.json";

    // A data update has been completed in this run.
    bool dataInitialized = false;

private:
    void Awake() override;
    quor::BehaviourService& Behaviours() override { return BehaviourService(); }
    quor::AssetService& Assets() override { return AssetService(); }
    std::optional<quor::ProjectConfig> LoadConfig() const;
    void BuildServices(const quor::ProjectConfig& config);
    void InformInitializedSubscribers();
    bool UpdatedWithin(double seconds) const;
    Task<> RunDataUpdate();
    void ShowUpdateStep(const char* step);

    Handle<BusyIndicator> busyPanel;
    BusyHold updateHold;  // of the update under way, if any
    const char* updateStep = "";
    bool updating = false;
    WaitList updateEnded;
    std::optional<quor::ProjectConfig> projectConfig;
    std::string projectFolderPath;
    std::shared_ptr<quor::AssetService> assetService;
    std::shared_ptr<quor::BehaviourService> behaviourService;
    std::optional<quor::UIService> uiService;
    double _lastUpdateTime = 0;
    bool initialized = false;
    std::vector<std::function<void()>> initializedSubscribers;
};

}  // namespace quor
