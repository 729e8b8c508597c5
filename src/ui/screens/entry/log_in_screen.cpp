#include "ui/screens/entry/log_in_screen.h"

#include <algorithm>

#include "model/requests.h"
#include "net/webservice_util.h"
#include "platform/device/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "ui/screens/entry/qr_scanner.h"
#include "util/md5_tools.h"

namespace quor {
namespace {

constexpr const char* kSavePreference = "saveConfig";
constexpr int kShortestUserName = 6;
constexpr int kShortestPassword = 5;

std::ptrdiff_t CharactersIn(const InputField& field) {
    return std::ranges::count_if(field.GetText(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

void LogInScreen::Awake() {
    HideRegister();
    HideLogin();
    Engine& engine = Engine::Current();
    saveConfig = engine.preferences.HasKey(kSavePreference);
    introUiControls->SetActive(!saveConfig);
    showIntroNextTimeToggle->SetOnWithoutNotify(saveConfig);
    if (saveConfig && engine.preferences.GetInt("projectConfig") != 0) engine.LoadScene(mainSceneName);
}

void LogInScreen::Start() {
    if (!saveConfig) StartRoutine(FadeIn());
}

void LogInScreen::Update() {
    if (Engine::Current().input.BackPressed()) HandleBackButton();
}

void LogInScreen::HandleBackButton() {
    if (!scanButton->gameObject().ActiveSelf()) return OnEndScan();
    if (registerPanel->ActiveSelf()) return HideRegister();
    if (loginPanel->ActiveSelf()) return HideLogin();
    if (!registerSuccessPanel->ActiveSelf()) Engine::Current().Quit();
}

void LogInScreen::ShowLogin() {
    loginPanel->SetActive(true);
    logins.Begin();
}

void LogInScreen::HideLogin() {
    loginPanel->SetActive(false);
    logins.End();
}

Task<> LogInScreen::OnLogin() {
    if (inputLoginEmail->GetText().empty()) co_return errorTextLogin->SetTextID("ERROR_REGISTER_EMAIL");

    const Visit panel = logins.Current();
    WebserviceUtil client(trialHost);
    const auto login = co_await client.SendRequest(
        LoginRequest(inputLoginEmail->GetText(), getHashSha256(inputLoginPassword->GetText())));
    if (!panel.Lasts()) co_return;
    if (!Succeeded(login)) co_return errorTextLogin->SetTextID("ERROR_LOGIN");

    client.SetAuthenticationData(login->accesstoken, login->refreshtoken);
    const auto account = co_await client.SendRequest(GetProjectsRequest());
    if (!panel.Lasts()) co_return;
    if (!Succeeded(account) || account->projects.empty()) co_return errorTextLogin->SetTextID("ERROR_LOGIN");

    const Project& project = account->projects.front();
    if (!StoreProject({trialHost, project._id, project.apikey}))
        co_return errorTextLogin->SetTextID("ERROR_LOGIN");
    errorTextLogin->SetTextID("");
    HideLogin();
    LoadMain();
}

void LogInScreen::OnResetPasswordButton() const {
    Engine::Current().device.Get<UrlOpener>().Open(
        trialCMS + (trialCMS.ends_with('/') ? "forgotpassword" : "/forgotpassword"));
}

void LogInScreen::ShowRegister() {
    registerPanel->SetActive(true);
    registrations.Begin();
}

void LogInScreen::HideRegister() {
    registerPanel->SetActive(false);
    registerSuccessPanel->SetActive(false);
    registrations.End();
}

std::string LogInScreen::RegistrationFault() const {
    if (CharactersIn(*inputUserName) < kShortestUserName) return "ERROR_USERNAME_TOO_SHORT";
    if (inputEmail->GetText().empty()) return "ERROR_REGISTER_EMAIL";
    if (CharactersIn(*inputPassword) < kShortestPassword) return "ERROR_PW_TO_SHORT";
    if (inputPassword->GetText() != inputConfirmPassword->GetText()) return "ERROR_PASSWORD_MISMATCH";
    return {};
}

Task<> LogInScreen::OnRegister() {
    if (const std::string fault = RegistrationFault(); !fault.empty())
        co_return errorTextRegister->SetTextID(fault);

    const Visit panel = registrations.Current();
    const auto response = co_await WebserviceUtil(trialHost).SendRequest(RegisterTrialRequest(
        inputEmail->GetText(), getHashSha256(inputPassword->GetText()), inputUserName->GetText()));
    if (!panel.Lasts()) co_return;
    if (!Succeeded(response) || !StoreProject({trialHost, response->projectId, response->projectAPIKey}))
        co_return errorTextRegister->SetTextID("ERROR_REGISTER");
    errorTextRegister->SetTextID("");
    HideRegister();
    registerSuccessPanel->SetActive(true);
}

void LogInScreen::OnCloseRegisterSuccessPanel() {
    registerSuccessPanel->SetActive(false);
    LoadMain();
}

void LogInScreen::LoadDemo() {
    Engine::Current().preferences.SetInt("demo", 1);
    LoadMain();
}

bool LogInScreen::StoreProject(const ProjectConfig& config) const {
    try {
        config.Save(scanner->ConfigPersistentPath());
    } catch (...) {
        LogException();
        return false;
    }
    Preferences& preferences = Engine::Current().preferences;
    // An earlier choice of the demo that never reached the main scene would overwrite this project.
    if (preferences.GetInt("demo") != 0) preferences.SetInt("demo", 0);
    preferences.SetInt("welcome", 1);
    preferences.SetString("projectHost", trialCMS);
    return true;
}

void LogInScreen::OnScan() {
    scanner->InitializeScan();
    ShowScanView(true);
}

void LogInScreen::OnEndScan() {
    scanner->Stop();
    ShowScanView(false);
}

void LogInScreen::ShowScanView(bool shown) {
    scanButton->gameObject().SetActive(!shown);
    scanGroup->SetAlpha(shown ? 1 : 0);
    scanGroup->blocksRaycasts = shown;
}

void LogInScreen::LoadMain() {
    if (leavingNote->ActiveSelf()) return;
    leavingNote->SetActive(true);
    StartRoutine(FadeOut());
}

Task<> LogInScreen::FadeIn() {
    blackImage->raycastTarget = true;
    co_await FadeOverlay(1, 0, logoFadeInDuration);
    blackImage->raycastTarget = false;
}

Task<> LogInScreen::FadeOut() {
    co_await Seconds(logoShowDuration);
    blackImage->raycastTarget = true;
    co_await FadeOverlay(0, 1, logoFadeOutDuration);
    Engine::Current().LoadScene(mainSceneName);
}

void LogInScreen::OnShowIntroNextTimeButtonClicked(bool value) {
    saveConfig = value;
    LogInfo("{}", value ? "True" : "False");
    SavePrefs(kSavePreference, saveConfig);
}

void LogInScreen::ChangeTextColor(Text& text) {
    text.color = {0.5f, 0.5f, 0.5f, 1};
}

std::string LogInScreen::getHashSha256(const std::string& text) {
    return MD5Tools::sha256_hash(text);
}

}  // namespace quor
