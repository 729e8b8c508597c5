#pragma once

#include <memory>
#include <string>

#include "features/legal/legal_service.h"
#include "ui/language/localization_text.h"

namespace quor {

class HelloARCore;

// Puts the project's legal note in the user's language into the three legal screens, and again
// when the language changes. Without a note their texts stay as they are.
class LegalController final : public Component {
public:
    void Init(HelloARCore& helloARCore);
    Task<> OnRefreshLegalNotes();
    Task<> CheckLegalNotes(std::string language);

    Handle<LocalizationText> imprint, termsOfService, privacyPolicy;

private:
    void OnDestroy() override;

    void OnQuorClientInitialized();
    void OnLanguageChanged();
    void Show(const std::optional<LegalNote>& note);

    std::shared_ptr<LegalService> legalService;
    HandlerId languageListener = 0;
    bool showsFallback = false;
};

}  // namespace quor
