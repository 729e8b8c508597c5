#include "ui/screens/screen_parts.h"

namespace quor {

void WithFlashButton::ShowFlashState(bool on) const {
    if (flashImage) flashImage->SetName(on ? flashOnSprite : flashOffSprite);
}

void WithErrorPanel::ShowErrorPanel(const std::string& message) const {
    errorPanel->SetActive(true);
    errorTextLabel->SetTextID(message);
}

void WithErrorPanel::HideErrorPanel() const {
    errorTextLabel->SetText("");
    errorPanel->SetActive(false);
}

void ClearList(GameObject& list) {
    for (GameObject* item : list.Children()) {
        item->SetActive(false);
        item->SetParent(nullptr, Keep::LocalPose);
        item->Destroy();
    }
}

}  // namespace quor
