/*
 * Labels the item and ties its button to the shared LocalizationService; `language` and both
 * handles must be set before Awake runs.
 */
#include "ui/language/language_list_item.h"

#include "ui/language/localization_service.h"

namespace quor {

void LanguageListItem::Awake() {
    languageLabel->SetText(LocalizationUtility::GetLanguageToken(language));
    button->onClick.Add(*this, [this] { LocalizationService::Instance().ChangeLanguage(language); });
}

}  // namespace quor
