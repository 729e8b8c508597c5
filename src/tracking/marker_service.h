#pragma once

#include <string>

#include "platform/ar/cloud_recognizer.h"
#include "store/store_access.h"

namespace quor {

class DynamicDataSetLoader;
class HelloARCore;
class MultiTargetHandler;

// The marker scanner's view of cloud recognition and of the store. It hears the recogniser and the
// cloud target only while it is enabled, and passes what the target does on to the marker groups.
class MarkerService final : public StoreAccess {
public:
    void Init(HelloARCore& root);
    void InitDataSets();

    // Recognition runs until its first result.
    void EnableScanning() { cloudRecoBehaviour->SetRecognitionEnabled(true); }
    void DisableScanning() { cloudRecoBehaviour->SetRecognitionEnabled(false); }
    // As the recogniser last reported it.
    bool IsScanning() const { return isScanning; }

    // None when the project has no entry for that marker, or the CMS cannot tell.
    Task<ContentEntryPtr> LoadEntryByMarkerID(std::string targetId) const;
    Task<ContentEntryPtr> LoadEntryBydataSetMarkerID(std::string targetName) const;

    Handle<ImageTarget> trackableBehaviour;  // the cloud target, on an object that stays on
    Handle<CloudRecognizer> cloudRecoBehaviour;
    Handle<MultiTargetHandler> multiTargetHandler;
    Handle<DynamicDataSetLoader> dynamicDatasetLoader;

    Event<MarkerService&> OnTrackingFound, OnTrackingLost;
    Event<MarkerService&, Vector3> OnTrackingMoved;
    Event<MarkerService&, bool> OnScanStateChange;
    Event<MarkerService&, const TargetSearchResult&> OnSearchResult;

private:
    void OnAdded() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void LoadConfig();
    void ForwardToMarkerGroups(const std::string& targetId);
    void OnTrackableStateChanged(TrackableStatus status);
    void OnStateChanged(bool scanning);
    void OnNewSearchResult(const TargetSearchResult& result);
    TargetFinder& Finder() const;

    Handle<HelloARCore> helloARCore;
    HandlerId stateHandler = 0;
    Vector3 lastPos;
    bool isScanning = false;
};

}  // namespace quor
