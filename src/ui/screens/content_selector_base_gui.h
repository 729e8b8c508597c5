#pragma once

#include "scene/view_selector.h"
#include "ui/screens/screen_gui.h"

namespace quor {

// Base of the screens on which content is chosen. Each has a small menu for choosing a viewer.
class ContentSelectorBaseGUI : public ScreenGUI {
public:
    // Choosing the viewer that is selected takes the choice back.
    void SelectViewerButton(ContentViewer selectedViewer);
    void UpdateViewerButtonsVisuals(ContentViewer viewer);
    void ClosePerScreenMenu();

    const ContentSelector contentSelector;
    Handle<Button> perScreenMenuButton;
    Handle<Button> perScreenMenuBlockPanel;  // covers the screen while the menu is open
    Handle<Button> markerTrackerButton, groundPlaneTrackerButton, roamviewButton;
    Handle<GameObject> markerTrackerSelectedImage, groundPlaneTrackerSelectedImage, roamviewSelectedImage;

protected:
    explicit ContentSelectorBaseGUI(ContentSelector source) : contentSelector(source) {}

    void InitControls() override;
    // Lets the menu button open and close the menu, and a tap beside the menu close it.
    void WirePerScreenMenu();
};

}  // namespace quor
