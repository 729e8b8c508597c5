/*
 * Keeps the recogniser, the on-screen controls and a flag in step as scanning goes on and off. A
 * click on StartScanButton leads to EnableScanning, and a found marker leads back to
 * _DisableScanning if the manager is set to stop after it.
 */
#include "tracking/earlier/scan_manager.h"

#include "platform/core/errors.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/button.h"
#include "tracking/earlier/quor_cloud_reco_trackable_event_handler.h"

namespace quor {

void ScanManager::EnableScanning() {
    _cloudHandler->EnableScanning();
    _scanIndicator->SetActive(true);
    _reScanButton->SetActive(false);
    pdfViewer->SetActive(false);
    isScanningEnabled = true;
}

void ScanManager::_DisableScanning() {
    isScanningEnabled = false;
    _cloudHandler->DisableScanning();
    // The flag and the recogniser are already off here, so without an indicator just the display
    // changes are skipped, the rescan button's included.
    if (!_scanIndicator) return;
    _scanIndicator->SetActive(false);
    _reScanButton->SetActive(true);
}

void ScanManager::OnNewMarkerFound() {
    if (_stopScanningAfterFirstMarker) _DisableScanning();
}

void StartScanButton::Start() {
    Require(gameObject().GetComponent<Button>()).onClick.Add(*this, [this] { OnClick(); });
    gameObject().SetActive(false);
}

void StartScanButton::OnClick() {
    if (_manager) _manager->EnableScanning();
}

}  // namespace quor
