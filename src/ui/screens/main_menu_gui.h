#pragma once

#include <string>

#include "ui/language/localization_text.h"
#include "ui/screens/screen_gui.h"

namespace quor {

class MainMenuGUI final : public ScreenGUI {
public:
    // The note for a project that has just been set up.
    void ShowWelcome(const std::string& host);
    void HideWelcome();
    void SetCurrentProjectLabel(const std::string& currentProjectName);
    // In the browser.
    void OpenCMS() const;

    std::string trialCmsHost;
    Handle<GameObject> newsListContent;
    Handle<Button> markerScannerButton, archiveButton, trialMarkersLinkButton;
    Handle<LocalizationText> currentProjectLabel;
    Handle<GameObject> welcomePanel;
    Handle<Text> hostText;

private:
    void InitControls() override;
    void OpenPage(const std::string& path) const;
};

}  // namespace quor
