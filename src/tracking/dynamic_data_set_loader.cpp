/*
 * Loads the store's datasets into the AR session and wires up the targets that they create.
 * Loading waits until the session has started. Each new target gets a handler that passes finds to
 * the marker scanner on this object and stops the entry display when tracking is lost.
 */
#include "tracking/dynamic_data_set_loader.h"

#include "config/quor_client_handler.h"
#include "display/content_entry_display.h"
#include "platform/ar/ar_session.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "scene/hello_ar_core.h"
#include "tracking/dataset_trackable_event_handler.h"
#include "tracking/marker_scanner.h"

namespace quor {

void DynamicDataSetLoader::Initialize(HelloARCore& root) {
    helloARCore = root;
    ArSession& session = ArSession::Of(scene());
    if (session.HasStarted()) return LoadAllDataSets();
    session.onStarted.Add(*this, [this] { LoadAllDataSets(); });
}

void DynamicDataSetLoader::LoadAllDataSets() {
    LogInfo("LoadAllDataSets");
    for (const std::string& path : helloARCore->quorClientHandler->AssetService().DatasetPaths())
        LoadDataSet(path);
}

void DynamicDataSetLoader::LoadDataSet(const std::string& path) {
    DataSet dataSet;
    // A dataset that fails to load is logged and skipped before the tracker is touched; the others
    // still load.
    if (!dataSet.Load(path)) return LogError("<color=yellow>Failed to load dataset: '{}'</color>", path);

    ArSession& session = ArSession::Of(scene());
    ObjectTracker& tracker = session.objectTracker;
    tracker.Stop();
    if (!tracker.ActivateDataSet(dataSet))
        LogInfo("<color=yellow>Failed to Activate DataSet: {}</color>", path);
    // Started again even when the activation failed, as the tracker was stopped above and also
    // serves the datasets activated before.
    if (!tracker.Start()) LogInfo("<color=yellow>Tracker Failed to Start.</color>");

    int number = 0;
    for (const Trackable* trackable : session.Trackables()) {
        GameObject& target = trackable->gameObject();
        // Targets of earlier datasets were renamed below, so the default name marks the new ones.
        // Without this test, each further dataset would add another handler to the old targets.
        if (target.name != ObjectTracker::kNewObjectName) continue;
        // The count begins anew for each dataset; a first target called "poster" becomes
        // "1:DynamicImageTarget-poster".
        target.name = fmt::format("{}:DynamicImageTarget-{}", ++number, trackable->TrackableName());
        target.transform().SetLocalScale(Vector3(kTargetScale));
        Join(target);
    }
}

void DynamicDataSetLoader::Join(GameObject& target) {
    auto& handler = target.AddComponent<DatasetTrackableEventHandler>();
    MarkerScanner& scanner = Require(gameObject().GetComponent<MarkerScanner>());
    handler.OnFound.Add(scanner, [&scanner](const std::string& name, GameObject& marker) {
        // The event cannot await the scanner's task, so it is detached.
        scanner.OnMarkerDataSetResult(name, marker).Detach();
    });
    handler.OnLost.Add(*this, [this] { OnTrackingLost(); });
}

void DynamicDataSetLoader::OnTrackingLost() {
    LogErrorsOf([this] { ceDisplay->StopDisplaying(); });
}

}  // namespace quor
