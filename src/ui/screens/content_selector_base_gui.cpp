#include "ui/screens/content_selector_base_gui.h"

#include "tracking/fusion_supported_devices.h"

namespace quor {

using enum ContentViewer;

void ContentSelectorBaseGUI::InitControls() {
    OnClick(markerTrackerButton, [this] { SelectViewerButton(MARKER_TRACKER); });
    OnClick(groundPlaneTrackerButton, [this] { SelectViewerButton(GROUNDPLANE_TRACKER); });
    OnClick(roamviewButton, [this] { SelectViewerButton(ROAMVIEW); });
    markerTrackerButton->gameObject().SetActive(contentSelector == ContentSelector::MARKER_SCANNER);
    groundPlaneTrackerButton->gameObject().SetActive(FusionSupportedDevices::IsGroundPlaneSupported());
    UpdateViewerButtonsVisuals(ViewSelector::GetSelected(contentSelector));
    ClosePerScreenMenu();
}

void ContentSelectorBaseGUI::WirePerScreenMenu() {
    OnClick(perScreenMenuButton, [this] {
        GameObject& menu = perScreenMenuBlockPanel->gameObject();
        menu.SetActive(!menu.ActiveInHierarchy());
    });
    OnClick(perScreenMenuBlockPanel, [this] { ClosePerScreenMenu(); });
}

void ContentSelectorBaseGUI::SelectViewerButton(ContentViewer selectedViewer) {
    if (selectedViewer == ViewSelector::GetSelected(contentSelector)) selectedViewer = NONE;
    ViewSelector::Save(contentSelector, selectedViewer);
    UpdateViewerButtonsVisuals(selectedViewer);
    ClosePerScreenMenu();
}

void ContentSelectorBaseGUI::UpdateViewerButtonsVisuals(ContentViewer viewer) {
    markerTrackerSelectedImage->SetActive(viewer == MARKER_TRACKER);
    groundPlaneTrackerSelectedImage->SetActive(viewer == GROUNDPLANE_TRACKER);
    roamviewSelectedImage->SetActive(viewer == ROAMVIEW);
}

void ContentSelectorBaseGUI::ClosePerScreenMenu() {
    perScreenMenuBlockPanel->gameObject().SetActive(false);
}

}  // namespace quor
