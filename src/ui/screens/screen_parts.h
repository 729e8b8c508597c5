#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "platform/widgets/icon.h"
#include "ui/language/localization_text.h"

// What several screens have besides their base.
namespace quor {

// The torch button of a camera screen. It is hidden at start, and stays in working order.
struct WithFlashButton {
    void ShowFlashState(bool on) const;

    Handle<Button> flashButton;
    Handle<Icon> flashImage;  // optional
    std::string flashOnSprite = "flash_on";
    std::string flashOffSprite = "flash_off";
};

struct WithErrorPanel {
    // `message` is a localisation id, or a text that is none.
    void ShowErrorPanel(const std::string& message) const;
    void HideErrorPanel() const;

    Handle<GameObject> errorPanel;
    Handle<LocalizationText> errorTextLabel;
};

// Destroys the items of a list. They leave it at once, so that it can be filled and counted anew.
void ClearList(GameObject& list);

}  // namespace quor
