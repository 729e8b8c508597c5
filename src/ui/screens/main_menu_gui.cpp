#include "ui/screens/main_menu_gui.h"

#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "ui/screens/developer/tlog.h"

namespace quor {

void MainMenuGUI::InitControls() {
    if (Tlog* tlog = Tlog::Instance()) tlog->Log("MainMenuGUI: BLI BLA BLO", "green");
    LeadsTo(markerScannerButton, GUIState::MARKER_SCANNER_GUI);
    LeadsTo(archiveButton, GUIState::ARCHIVE_GUI);
    OnClick(trialMarkersLinkButton, [this] { OpenPage("/vistrel/cms/trial"); });
}

void MainMenuGUI::ShowWelcome(const std::string& host) {
    hostText->SetText(host);
    welcomePanel->SetActive(true);
}

void MainMenuGUI::HideWelcome() {
    welcomePanel->SetActive(false);
}

void MainMenuGUI::SetCurrentProjectLabel(const std::string& currentProjectName) {
    currentProjectLabel->SetTextID(currentProjectName, {});
}

void MainMenuGUI::OpenCMS() const {
    OpenPage("/vistrel/cms");
}

void MainMenuGUI::OpenPage(const std::string& path) const {
    Engine::Current().device.Get<UrlOpener>().Open(trialCmsHost + path);
}

}  // namespace quor
