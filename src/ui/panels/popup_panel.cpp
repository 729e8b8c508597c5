/*
 * Builds one popup and reuses it for each message. Show writes the texts, switches the buttons by
 * their actions and gives each button a fresh handler through CloseWith, which hides the popup
 * before it runs the action. The back key goes through the blocker's handler, so it does the same
 * as a tap beside the card.
 */
#include "ui/panels/popup_panel.h"

#include "ui/language/localization_service.h"
#include "ui/panels/kit.h"

namespace quor {

PopupPanel& PopupPanel::Build(GameObject& canvas) {
    using namespace kit;
    using namespace theme;
    const Node layer = Layer(canvas, "PopupPanel");
    PopupPanel& popup = layer->AddComponent<PopupPanel>();
    Scrim(layer).As("blocker", popup.blocker);

    // The close button and the scroll indicator reach into the card's margin.
    const Node card = DialogCard(layer).Padding({kSpaceXL, kSpaceM, kSpaceS, kSpaceXL}).Spacing(kSpaceXS);
    const Node head = Row(card).Align(anchor::kTopLeft);
    const Node title = Column(head).Padding({0, 11, kSpaceXS, kSpaceS}).Grow();
    Localized(title, "", kHeadline).Lines(3).As("titleLabel", popup.titleLabel);
    IconButton(head, "close", kTextMuted).As("closeButton", popup.closeButton);

    const auto [view, body] = ScrollArea(card);
    view.As("contentView", popup.contentView);
    Localized(body.Padding({0, 0, kSpaceL, 0}), "", kBody, kTextMuted).As("contentLabel", popup.contentLabel);

    const Node buttons = Column(card, kSpaceS).Padding({0, kSpaceL, kSpaceL, 0}).As("buttons", popup.buttons);
    // The first As finds the Button, the second the LocalizationText on or below the same object;
    // Get throws if either is missing.
    FilledButton(buttons, "").As("leftButton", popup.leftButton).As("leftButtonLabel", popup.leftButtonLabel);
    TonalButton(buttons, "")
        .As("rightButton", popup.rightButton)
        .As("rightButtonLabel", popup.rightButtonLabel);
    return popup;
}

void PopupPanel::Show(const std::string& title, const std::string& content, Action closeButtonAction,
                      const std::string& leftButtonText, Action leftButtonAction,
                      const std::string& rightButtonText, Action rightButtonAction) {
    titleLabel->SetTextID(title, {});
    contentLabel->SetTextID(content, {});
    // The panel is reused, so the scroll position of the message before would otherwise carry
    // over.
    contentView->ScrollTo(0);
    leftButtonLabel->SetTextID(leftButtonText, {});
    rightButtonLabel->SetTextID(rightButtonText, {});

    // A close action alone is no choice: the column of buttons then stays off.
    const bool offersChoice = leftButtonAction || rightButtonAction;
    buttons->SetActive(offersChoice);
    closeButton->gameObject().SetActive(bool(closeButtonAction));
    leftButton->gameObject().SetActive(bool(leftButtonAction));
    rightButton->gameObject().SetActive(bool(rightButtonAction));
    // The blocker takes a copy, so this must come before closeButtonAction is moved from. With
    // only a left action it gets an empty one and does nothing; with no action at all it gets a
    // lambda that does nothing, so a tap still hides the popup.
    CloseWith(
        *blocker, closeButtonAction || offersChoice ? closeButtonAction : [] {});
    CloseWith(*closeButton, std::move(closeButtonAction));
    CloseWith(*leftButton, std::move(leftButtonAction));
    CloseWith(*rightButton, std::move(rightButtonAction));
    // This is the BaseGUI overload, visible here through the using declaration in the class.
    Show(BlendMode::BLEND);
}

std::string PopupPanel::Translate(const std::string& id, const std::string& placeholder) {
    return LocalizationService::Instance().GetTranslatedText(id, std::vector{placeholder});
}

void PopupPanel::CloseWith(Button& button, Action action) {
    // Clearing comes before the early return, so that a button without an action also loses the
    // handler of the last message.
    button.onClick.Clear();
    if (!action) return;
    button.onClick.Add(*this, [this, action = std::move(action)] {
        // After the action, this would also hide a message that the action had just shown.
        Hide(BlendMode::BLEND);
        action();
    });
}

void PopupPanel::OnBackbutton() {
    // An answered popup fades out, and the back key must not answer it again meanwhile.
    if (!gameObject().ActiveInHierarchy() || !IsShowing()) return;
    // Where a button must be chosen, the blocker has no handler.
    blocker->onClick();
}

}  // namespace quor
