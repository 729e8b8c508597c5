/*
 * Links the client, the language events and the three legal texts. Once the client is initialised,
 * the notes are fetched and a language listener is registered; a later language change fetches
 * them again. Show writes the chosen note and remembers whether it was the app's own.
 */
#include "features/legal/legal_controller.h"

#include "config/quor_client_handler.h"
#include "platform/core/errors.h"
#include "scene/hello_ar_core.h"
#include "ui/language/localization_event_handler.h"
#include "ui/language/localization_service.h"

namespace quor {
namespace {

std::string CurrentLanguageToken() {
    return LocalizationUtility::GetLanguageToken(LocalizationService::Instance().CurrentLanguage());
}

}  // namespace

void LegalController::Init(HelloARCore& helloARCore) {
    // The service must exist before the subscription, since the callback starts a fetch that
    // requires it.
    legalService = std::make_shared<LegalService>(*helloARCore.quorClientHandler);
    helloARCore.quorClientHandler->SubscribeInitialized(
        [self = Handle(*this)] { self->OnQuorClientInitialized(); });
}

void LegalController::OnQuorClientInitialized() {
    OnRefreshLegalNotes().Detach();
    // If this runs again, the notes are fetched anew but no second listener is added. An id of 0
    // means none is registered yet.
    if (languageListener != 0) return;
    languageListener = LocalizationEventHandler::Instance().RegisterListener(
        LocalizationEvents::LANGUAGE_CHANGED, [this] { OnLanguageChanged(); });
}

// The listener captures a plain `this`, so it must not outlive the object.
void LegalController::OnDestroy() {
    LocalizationEventHandler::Instance().UnregisterListener(LocalizationEvents::LANGUAGE_CHANGED,
                                                            languageListener);
}

void LegalController::OnLanguageChanged() {
    // The app's own texts need no server to follow the language.
    if (showsFallback) {
        for (const auto& text : {imprint, termsOfService, privacyPolicy}) text->SetTextID(text->TextID());
    }
    OnRefreshLegalNotes().Detach();
}

Task<> LegalController::OnRefreshLegalNotes() {
    const std::vector<LegalNote> notes = co_await Require(legalService).GetLegalNotes();
    // The language is read after the wait, so a change made during the request already counts.
    Show(LegalService::NoteFor(notes, CurrentLanguageToken()));
}

Task<> LegalController::CheckLegalNotes(std::string language) {
    Show(co_await Require(legalService).CheckLegalNote(std::move(language)));
}

void LegalController::Show(const std::optional<LegalNote>& note) {
    if (!note) return;
    // An empty language marks the note that LegalService builds from the app's own texts.
    showsFallback = note->language.empty();
    imprint->SetText(note->imprint);
    termsOfService->SetText(note->termsOfService);
    privacyPolicy->SetText(note->privacyPolicy);
}

}  // namespace quor
