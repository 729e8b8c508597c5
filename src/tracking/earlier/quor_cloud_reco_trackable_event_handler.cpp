/*
 * Subscribes to the CloudRecognizer on the same object when the component starts and turns its
 * events into log lines, while two public methods switch recognition on and off. Both switches
 * work through the handle that Start stores, so Start has to come first. A search result is logged
 * by its target id and then clears the target finder.
 */
#include "tracking/earlier/quor_cloud_reco_trackable_event_handler.h"

#include "platform/ar/ar_session.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "util/logger.h"

namespace quor {

void QuorCloudRecoTrackableEventHandler::Start() {
    _mCloudRecoBehaviour = gameObject().GetComponent<CloudRecognizer>();
    // With no recogniser on the object nothing is subscribed, and DisableScanning later does
    // nothing.
    if (!_mCloudRecoBehaviour) return;
    CloudRecognizer& recognizer = *_mCloudRecoBehaviour;
    recognizer.onInitialized.Add(*this,
                                 [](TargetFinder&) { Logger::Instance().Log("Cloud Reco initialized"); });
    recognizer.onInitError.Add(*this, [](const std::string& error) {
        LogInfo("B");
        Logger::Instance().Log("Cloud Reco init error " + error);
    });
    recognizer.onUpdateError.Add(
        *this, [](const std::string& error) { Logger::Instance().Log("Cloud Reco update error " + error); });
    recognizer.onStateChanged.Add(
        *this, [](bool scanning) { LogInfo("State Changed: {}", scanning ? "True" : "False"); });
    recognizer.onNewSearchResult.Add(*this, [this](const auto& result) { OnNewSearchResult(result); });
}

void QuorCloudRecoTrackableEventHandler::EnableScanning() {
    _mCloudRecoBehaviour->SetRecognitionEnabled(true);
}

void QuorCloudRecoTrackableEventHandler::DisableScanning() {
    if (_mCloudRecoBehaviour) _mCloudRecoBehaviour->SetRecognitionEnabled(false);
}

void QuorCloudRecoTrackableEventHandler::OnNewSearchResult(const TargetSearchResult& result) {
    Logger::Instance().Log("Cloud Reco found " + result.uniqueTargetId);
    // The finder is reached through the session of this object's scene, not through the recogniser
    // that raised the event.
    ArSession::Of(scene()).objectTracker.targetFinder.ClearTrackables();
}

}  // namespace quor
