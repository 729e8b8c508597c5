/*
 * Gets the legal notes from the server and falls back to the stored file or the app's own texts
 * when that fails. Which of the two is used depends on the notes held from earlier calls, so
 * GetLegalNotes replaces legalNotes on every path before it returns them.
 */
#include "features/legal/legal_service.h"

#include <algorithm>

#include "config/quor_client_handler.h"
#include "features/project_file.h"
#include "model/requests.h"
#include "ui/language/localization_service.h"

namespace quor {
namespace {

// Points at a service without owning it; the constructor and destructor keep it up to date.
LegalService* latest = nullptr;

// Leaves the language empty, by which LegalController::Show recognises these texts.
LegalNote FallbackNote() {
    const LocalizationService& texts = LocalizationService::Instance();
    return {.imprint = texts.GetTranslatedText("IMPRINT_TEXT"),
            .termsOfService = texts.GetTranslatedText("TERMS_OF_SERVICE_TEXT"),
            .privacyPolicy = texts.GetTranslatedText("PRIVACY_POLICY_TEXT")};
}

}  // namespace

LegalService::LegalService(QuorClientHandler& quorClientHandler) : quorClientHandler(quorClientHandler) {
    latest = this;
}

LegalService::~LegalService() {
    // A newer service may have taken the place, and the end of an older one must not clear it.
    if (latest == this) latest = nullptr;
}

LegalService* LegalService::Instance() {
    return latest;
}

Task<std::vector<LegalNote>> LegalService::GetLegalNotes() {
    const ProjectConfig& config = quorClientHandler->ProjectConfig();
    // The path is copied before the wait, so the reply is stored in the folder that was current
    // when the request was made.
    const std::string folder = quorClientHandler->ProjectFolderPath();
    const auto response = co_await WebserviceUtil(config.host)
                              .SendRequest(GetLegalRequest(config.projectId, config.projectAPIKey));

    const ProjectFile<LegalNote> file(folder, OFFLINE_LEGALNOTE_FILE);
    // Passing an error code keeps these filesystem calls from throwing on a file error; a folder
    // that cannot be checked counts as missing.
    std::error_code unknown;
    if (Succeeded(response)) {
        // A reply without a list leaves the file untouched, yet empties the held notes.
        if (response->legalNotes) file.Save(*response->legalNotes);
        legalNotes = response->legalNotes.value_or(std::vector<LegalNote>());
    } else if (!legalNotes.empty() && std::filesystem::exists(folder, unknown)) {
        legalNotes = file.Load();
    } else {
        if (!legalNotes.empty()) std::filesystem::create_directories(folder, unknown);
        legalNotes = {FallbackNote()};
    }
    co_return legalNotes;
}

Task<std::optional<LegalNote>> LegalService::CheckLegalNote(std::string language) {
    co_return NoteFor(co_await GetLegalNotes(), language);
}

std::optional<LegalNote> LegalService::NoteFor(const std::vector<LegalNote>& notes,
                                               const std::string& language) {
    if (notes.empty()) return std::nullopt;
    // With notes in "en" and "de", a request for "fr" gives the "en" note. The check above makes
    // front() valid.
    const auto note = std::ranges::find(notes, language, &LegalNote::language);
    return note == notes.end() ? notes.front() : *note;
}

}  // namespace quor
