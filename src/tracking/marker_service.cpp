/*
 * Joins cloud recognition to the rest of the app through events. A search result binds the shared
 * cloud target, is announced through OnSearchResult, and ends scanning; from then on the target's
 * status and movement go out as found, lost and moved events. OnAdded subscribes the service to
 * its own search event, so that marker groups hear of each recognised id. The recogniser's
 * handlers stay registered and are filtered by the enabled state, whereas the target's handler is
 * added and removed with it.
 */
#include "tracking/marker_service.h"

#include "behaviour/triggers/multi_target_handler.h"
#include "config/quor_client_handler.h"
#include "platform/ar/ar_session.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "scene/hello_ar_core.h"
#include "tracking/dynamic_data_set_loader.h"
#include "tracking/tracking_log.h"

namespace quor {

void MarkerService::Init(HelloARCore& root) {
    helloARCore = root;
    // The keys come from the project configuration, so they are set only when the client reports
    // that it is initialised, not during Init.
    root.quorClientHandler->SubscribeInitialized([self = Handle(this)] { self->LoadConfig(); });
}

void MarkerService::LoadConfig() {
    const QuorClientHandler& client = *helloARCore->quorClientHandler;
    Initialize(client.AssetService());
    cloudRecoBehaviour->accessKey = client.ProjectConfig().vuforiaClientKey;
    cloudRecoBehaviour->secretKey = client.ProjectConfig().vuforiaClientSecret;
}

void MarkerService::InitDataSets() {
    dynamicDatasetLoader->Initialize(*helloARCore);
}

Task<ContentEntryPtr> MarkerService::LoadEntryByMarkerID(std::string targetId) const {
    co_return co_await Store().GetContentEntryByMarkerTargetId(std::move(targetId));
}

Task<ContentEntryPtr> MarkerService::LoadEntryBydataSetMarkerID(std::string targetName) const {
    co_return co_await Store().DownloadContentEntryByDatasetTargetName(std::move(targetName));
}

void MarkerService::OnAdded() {
    OnSearchResult.Add([this](MarkerService&, const TargetSearchResult& result) {
        ForwardToMarkerGroups(result.uniqueTargetId);
    });
}

// For good: all markers share one target, whose events go on under every id recognised so far.
void MarkerService::ForwardToMarkerGroups(const std::string& targetId) {
    // The lambdas copy the id, since `targetId` refers to a search result that need not outlive
    // the event. After ids A and B have been recognised, one found event informs the groups twice,
    // once for each.
    OnTrackingFound.Add([=, this](MarkerService&) { multiTargetHandler->InformFound(targetId); });
    OnTrackingLost.Add([=, this](MarkerService&) { multiTargetHandler->InformLost(targetId); });
    OnTrackingMoved.Add(
        [=, this](MarkerService&, Vector3 position) { multiTargetHandler->InformMoved(targetId, position); });
}

void MarkerService::Awake() {
    CloudRecognizer& recognizer = *cloudRecoBehaviour;
    // Wraps a handler so that it is skipped while the component is disabled. The test runs at each
    // event, so disabling and enabling need no new subscription.
    const auto whileEnabled = [this](auto handler) {
        return [this, handler](auto&& argument) {
            if (IsActiveAndEnabled()) handler(argument);
        };
    };
    recognizer.onInitialized.Add(*this,
                                 whileEnabled([](TargetFinder&) { LogInfo("OnInitialized TargetFinder"); }));
    recognizer.onInitError.Add(*this,
                               whileEnabled([](const auto& error) { LogInfo("OnInitError {}", error); }));
    recognizer.onStateChanged.Add(*this, whileEnabled([this](bool scanning) { OnStateChanged(scanning); }));
    recognizer.onNewSearchResult.Add(*this,
                                     whileEnabled([this](const auto& result) { OnNewSearchResult(result); }));
}

void MarkerService::OnEnable() {
    // Passes on just the second of the two statuses.
    stateHandler = trackableBehaviour->RegisterStateHandler(
        *this, [this](TrackableStatus, TrackableStatus status) { OnTrackableStateChanged(status); });
}

void MarkerService::OnDisable() {
    // The target may already be gone when this component is switched off, for example while a
    // scene is torn down.
    if (trackableBehaviour) trackableBehaviour->UnregisterStateHandler(stateHandler);
}

void MarkerService::Update() {
    // HasMoved writes the new position into lastPos, so the log and the event below already carry
    // it.
    if (!HasMoved(gameObject(), lastPos)) return;
    LogTrackingMoved(lastPos);
    OnTrackingMoved(*this, lastPos);
}

void MarkerService::OnTrackableStateChanged(TrackableStatus status) {
    if (IsFound(status)) {
        LogInfo("Tracking Found");
        OnTrackingFound(*this);
    } else {
        LogTrackingLost(gameObject());
        OnTrackingLost(*this);
    }
}

void MarkerService::OnStateChanged(bool scanning) {
    LogInfo("OnStateChanged {}", scanning ? "True" : "False");
    isScanning = scanning;
    // A new scan starts without the targets of the previous one.
    if (scanning) Finder().ClearTrackables();
    OnScanStateChange(*this, scanning);
}

void MarkerService::OnNewSearchResult(const TargetSearchResult& result) {
    LogInfo("OnNewSearchResult {}", result.uniqueTargetId);
    // The old targets go first, then the result is bound to the object of the cloud target.
    // Listeners are told after that, when the target is already set up for tracking.
    Finder().ClearTrackables();
    Finder().EnableTracking(result, trackableBehaviour->gameObject());
    OnSearchResult(*this, result);
    // Comes after the event, so recognition is off at the end even if a listener switched it on.
    DisableScanning();
}

TargetFinder& MarkerService::Finder() const {
    return ArSession::Of(scene()).objectTracker.targetFinder;
}

}  // namespace quor
