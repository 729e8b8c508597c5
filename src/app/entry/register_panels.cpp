/*
 * Builds the two steps of a registration: the form, and the dialog that confirms it. Both are
 * bound to the same screen, which reads the fields, shows errors and switches between the panels.
 */
#include "app/entry/entry_parts.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// Both passwords are handed to the screen as they are typed. Nothing is compared here, so a check
// that they match belongs to OnRegister().
void Form(Node canvas, LogInScreen& screen) {
    const Node panel = Screen(canvas, {}).As("registerPanel", screen.registerPanel);
    const Node form = FormPage(panel, "REGISTER", screen, [&screen] { screen.HideRegister(); });
    TextField(form, "USER_NAME", "person").As("inputUserName", screen.inputUserName);
    TextField(form, "EMAIL", "mail").As("inputEmail", screen.inputEmail);
    PasswordField(form, "PASSWORD").As("inputPassword", screen.inputPassword);
    PasswordField(form, "PASSWORD_AGAIN").As("inputConfirmPassword", screen.inputConfirmPassword);
    FormError(form).As("errorTextRegister", screen.errorTextRegister);

    // Submitting the last field and tapping the button run the same action. The registration is
    // detached, so the form does not wait for its end.
    const auto submit = [&screen] { screen.OnRegister().Detach(); };
    screen.inputConfirmPassword->onSubmit.Add(screen, submit);
    OnTap(FilledButton(Column(form).Padding({0, kSpaceS, 0, 0}), "REGISTER").Named("registerButton"), screen,
          submit);
}

// A scrim over the whole canvas with a card in its middle. The one button goes to the screen,
// which decides what follows.
void Success(Node canvas, LogInScreen& screen) {
    const Node panel = Box(canvas).Background(kScrim).As("registerSuccessPanel", screen.registerSuccessPanel);
    const Node card = DialogCard(panel);
    Badge(card, "how_to_reg", kRowHeight);
    Localized(card, "REGISTER_SUCCESS_HEADLINE", kHeadline).Align(anchor::kCenter);
    Localized(card, "REGISTER_SUCCESS_TEXT", kBody, kTextMuted).Align(anchor::kCenter);
    Gap(card, 0);
    OnTap(FilledButton(card, "REGISTER_SUCCESS_OPEN").Named("registerSuccessCloseButton"), screen,
          [&screen] { screen.OnCloseRegisterSuccessPanel(); });
}

}  // namespace

// The dialog is built second, so that it lies over the form.
void BuildRegisterPanels(Node canvas, LogInScreen& screen) {
    Form(canvas, screen);
    Success(canvas, screen);
}

}  // namespace quor
