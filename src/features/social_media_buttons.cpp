/*
 * Opens a link for each button of a row, and adds that row once to the side menu.
 */
#include "features/social_media_buttons.h"

#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace quor {

void SocialMediaButtonsGUI::Init() {
    // Each handler keeps its own copy of the url, independent of the list.
    for (const SocialMediaButton& link : buttons)
        link.button->onClick.Add([url = link.url] { Engine::Current().device.Get<UrlOpener>().Open(url); });
}

void SocialMediaButtonsController::Init() {
    if (socialMediaButtonsGUI) return;
    spacerToCopy(*sideMenuPanelContent);
    socialMediaButtonsGUI = socialMediaButtonsGUIPrefab(*sideMenuPanelContent);
    socialMediaButtonsGUI->Init();
}

}  // namespace quor
