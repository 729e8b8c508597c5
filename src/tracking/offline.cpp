/*
 * Shares one way out between the connection test and its callers: closing the popup runs the same
 * action that OnNoInternet hands out for other questions.
 */
#include "tracking/offline.h"

#include "store/connectivity_utils.h"
#include "ui/screens/ui_controller.h"

namespace quor {

std::function<void()> OnNoInternet(UIController& ui) {
    return [ui = Handle(ui)] { ui->SwitchGUI(GUIState::MAIN_MENU_GUI); };
}

bool RequireInternet(UIController& ui, const std::string& textId) {
    if (ConnectivityUtils::InternetAvailable()) return true;
    ui.popupPanel->Show("NO_INTERNET_CONNECTION_HEADLINE", textId, OnNoInternet(ui), "CLOSE",
                        OnNoInternet(ui));
    return false;
}

}  // namespace quor
