#pragma once

#include "platform/engine/component.h"

// This folder holds an earlier arrangement of marker scanning. It works wherever a scene places it;
// the main scene does not.
namespace quor {

class QuorCloudRecoTrackableEventHandler;

// Switches scanning on and off, along with what shows that on screen.
class ScanManager final : public Component {
public:
    void EnableScanning();
    void _DisableScanning();
    void OnNewMarkerFound();
    bool IsScanningEnabled() const { return isScanningEnabled; }

    bool _stopScanningAfterFirstMarker = false;
    Handle<GameObject> _scanIndicator, _reScanButton, pdfViewer;
    Handle<QuorCloudRecoTrackableEventHandler> _cloudHandler;

private:
    bool isScanningEnabled = false;
};

// Makes the Button of its object switch scanning on again. The object hides itself when it starts.
class StartScanButton final : public Component {
public:
    void Initialize(ScanManager& manager) { _manager = manager; }
    void OnClick();

private:
    void Start() override;

    Handle<ScanManager> _manager;
};

// Marks an object; it does nothing.
class IsMultiMarker final : public Component {};

}  // namespace quor
