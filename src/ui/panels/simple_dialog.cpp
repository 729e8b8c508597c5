/*
 * Builds a dialog that starts hidden and is answered once. Open fills in the texts and callbacks,
 * shows the panel and then waits frame by frame for done. A click goes to OnButton, which lets the
 * first press through, runs that button's callback to its end and then sets done.
 */
#include "ui/panels/simple_dialog.h"

#include "platform/core/frame_loop.h"
#include "platform/core/log.h"
#include "ui/panels/kit.h"

namespace quor {
namespace {

// The labels show the caller's texts, which are not localisation ids.
void BindButton(kit::Node button, const std::string& name, Handle<Button>& control, Handle<Text>& label) {
    button.As(name, control).As(name + "Label", label);
    button.Get<LocalizationText>().SetText("");
}

}  // namespace

void BuildSimpleDialog(GameObject& root) {
    using namespace kit;
    using namespace theme;
    auto& dialog = root.AddComponent<SimpleDialog>();
    // Show and Hide switch this box, not the root object that carries the component.
    const Node panel = Box(ScreenCanvas(root, kDialogOrder)).As("_blockPanel", dialog._blockPanel);
    Scrim(panel);

    // The scroll indicator runs in the card's right margin.
    const Node card = DialogCard(panel).Padding({kSpaceXL, kSpaceXL, kSpaceS, kSpaceXL});
    Label(card, "", kHeadline).Lines(3).As("_titleLabel", dialog._titleLabel);
    const Node body = ScrollArea(card).content.Padding({0, 0, kSpaceL, 0});
    Label(body, "", kBody, kTextMuted).As("_messageLabel", dialog._messageLabel);
    const Node buttons = Column(card, kSpaceS).Padding({0, kSpaceS, kSpaceL, 0});
    BindButton(FilledButton(buttons, ""), "_buttonA", dialog._buttonA, dialog._buttonALabel);
    BindButton(TonalButton(buttons, ""), "_buttonB", dialog._buttonB, dialog._buttonBLabel);
}

void SimpleDialog::Awake() {
    Hide();
    // The handler reads the callback field at the time of the click, so Open can fill it long
    // after Awake. OnButton takes it by value and thus keeps its own copy while it waits.
    _buttonA->onClick.Add(*this, [this] { OnButton(_onButtonABehavior).Detach(); });
    _buttonB->onClick.Add(*this, [this] { OnButton(_onButtonBBehavior).Detach(); });
}

Task<> SimpleDialog::Open(std::string title, std::string message, std::string buttonA,
                          std::optional<std::string> buttonB, Callback onButtonA, Callback onButtonB) {
    Show();
    // The title is tested before the next line moves it away; an empty one hides its label.
    _titleLabel->gameObject().SetActive(!title.empty());
    _titleLabel->SetText(std::move(title));
    _messageLabel->SetText(std::move(message));
    _buttonALabel->SetText(std::move(buttonA));
    _buttonBLabel->SetText(buttonB.value_or(""));
    _onButtonABehavior = std::move(onButtonA);
    _onButtonBBehavior = std::move(onButtonB);
    // A missing optional compares as different from "", so the button shows with an empty label;
    // only a present but empty string hides it.
    _buttonB->gameObject().SetActive(buttonB != "");
    while (!done) co_await EndOfFrame();
}

Task<> SimpleDialog::OnButton(Callback callback) {
    // Both buttons share this flag, so a second press on either one returns here and runs no
    // callback.
    if (std::exchange(pressed, true)) co_return;
    gameObject().Destroy();
    try {
        if (callback) co_await callback();
    } catch (...) {
        // The error ends here so that done is still set; Open's loop waits for nothing else.
        LogException();
    }
    done = true;
}

void SimpleDialog::Show() {
    _blockPanel->SetActive(true);
}

void SimpleDialog::Hide() {
    _blockPanel->SetActive(false);
}

}  // namespace quor
