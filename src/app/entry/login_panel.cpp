/*
 * Builds the page for logging in with an e-mail address and a password. Each field is bound to a
 * handle of the screen, which reads the input and reports errors through them.
 */
#include "app/entry/entry_parts.h"

namespace quor {

using namespace kit;
using namespace theme;

void BuildLoginPanel(Node canvas, LogInScreen& screen) {
    const Node panel = Screen(canvas, {}).As("loginPanel", screen.loginPanel);
    const Node form = FormPage(panel, "LOGIN", screen, [&screen] { screen.HideLogin(); });
    TextField(form, "EMAIL", "mail").As("inputLoginEmail", screen.inputLoginEmail);
    PasswordField(form, "PASSWORD").As("inputLoginPassword", screen.inputLoginPassword);
    FormError(form).As("errorTextLogin", screen.errorTextLogin);

    // Shared by the password field and the button, so that submitting and tapping do the same.
    // Detach() lets the login run on without anyone waiting for it.
    const auto logIn = [&screen] { screen.OnLogin().Detach(); };
    screen.inputLoginPassword->onSubmit.Add(screen, logIn);
    OnTap(FilledButton(Column(form).Padding({0, kSpaceS, 0, 0}), "LOGIN").Named("loginButton"), screen,
          logIn);
    // Without a trial CMS the page ends here and has no button for a forgotten password.
    // `trialCMS` must be set before this is called.
    if (screen.trialCMS.empty()) return;
    OnTap(TextButton(form, "FORGOT_PASSWORD").Named("resetPasswordButton"), screen,
          [&screen] { screen.OnResetPasswordButton(); });
}

}  // namespace quor
