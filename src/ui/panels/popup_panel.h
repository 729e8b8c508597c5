#pragma once

#include <string>

#include "platform/widgets/button.h"
#include "store/connectivity_utils.h"
#include "ui/language/localization_text.h"
#include "ui/panels/base_gui.h"

namespace quor {

// The app's one modal message.
class PopupPanel final : public BaseGUI, public ConnectionPopup {
public:
    // Builds the panel as a child of a canvas; it is shown until Init.
    static PopupPanel& Build(GameObject& canvas);

    using BaseGUI::Show;
    // The texts are localisation ids. A button shows only when it has an action, which runs after
    // the fade-out has begun. A tap beside the panel closes it like the close button, or, when
    // there is no action at all, just closes it.
    void Show(const std::string& title, const std::string& content, Action closeButtonAction,
              const std::string& leftButtonText = {}, Action leftButtonAction = {},
              const std::string& rightButtonText = {}, Action rightButtonAction = {}) override;
    std::string Translate(const std::string& id, const std::string& placeholder) override;
    void OnBackbutton();

    Handle<LocalizationText> titleLabel, contentLabel, leftButtonLabel, rightButtonLabel;
    Handle<Button> closeButton, leftButton, rightButton, blocker;

private:
    void CloseWith(Button& button, Action action);

    Handle<ScrollView> contentView;
    Handle<GameObject> buttons;
};

}  // namespace quor
