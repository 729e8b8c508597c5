#pragma once

#include <string>

#include "config/project_config.h"
#include "platform/core/visit.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "ui/language/localization_text.h"
#include "ui/screens/entry/entry_screen.h"

namespace quor {

class QRScanner;

// The four ways to a project: logging in, registering a trial account, the demo and a QR code. Each
// ends in the main scene. A request belongs to the panel that sent it: once that is closed, its answer
// stores nothing and leads nowhere.
class LogInScreen final : public EntryScreen {
public:
    void ShowLogin();
    void HideLogin();
    // Takes the account's first project.
    Task<> OnLogin();
    void OnResetPasswordButton() const;

    void ShowRegister();
    void HideRegister();
    Task<> OnRegister();
    void OnCloseRegisterSuccessPanel();

    void LoadDemo();
    void OnScan();
    // Hides the scan view and ends the scan, which frees the camera.
    void OnEndScan();

    // Fades out and loads the main scene.
    void LoadMain();
    // On: the screen is skipped once a QR code's configuration is stored.
    void OnShowIntroNextTimeButtonClicked(bool value);

    // Makes `config` the app's project and has the main scene welcome the user to it. When it
    // cannot be saved, that is logged, nothing changes and the result is false.
    bool StoreProject(const ProjectConfig& config) const;

    static void ChangeTextColor(Text& text);
    // Passwords are sent so.
    static std::string getHashSha256(const std::string& text);

    std::string trialHost;  // takes the login and the registration
    std::string trialCMS;   // that CMS's pages for its users
    Handle<QRScanner> scanner;
    Handle<Button> scanButton;
    Handle<CanvasGroup> scanGroup;
    Handle<GameObject> registerPanel, registerSuccessPanel, loginPanel;
    Handle<GameObject> leavingNote;  // shows from the choice until the main scene is there
    Handle<InputField> inputEmail, inputUserName, inputPassword, inputConfirmPassword;
    Handle<InputField> inputLoginEmail, inputLoginPassword;
    Handle<LocalizationText> errorTextRegister, errorTextLogin;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void HandleBackButton();
    // The id of what is wrong with the registration form; empty when nothing is.
    std::string RegistrationFault() const;
    void ShowScanView(bool shown);
    Task<> FadeIn();
    Task<> FadeOut();

    bool saveConfig = false;
    Visits logins, registrations;  // the stays of the two panels
};

}  // namespace quor
