#pragma once

#include "platform/ar/cloud_recognizer.h"

namespace quor {

// Switches the recogniser of its object, and writes what that reports to the log file. A result
// only ends the tracking of earlier ones.
class QuorCloudRecoTrackableEventHandler final : public Component {
public:
    void EnableScanning();
    void DisableScanning();

private:
    void Start() override;
    void OnNewSearchResult(const TargetSearchResult& result);

    Handle<CloudRecognizer> _mCloudRecoBehaviour;
};

}  // namespace quor
