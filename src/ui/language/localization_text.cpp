#include "ui/language/localization_text.h"

#include "platform/core/log.h"
#include "ui/language/localization_event_handler.h"
#include "ui/language/localization_service.h"

namespace quor {

void LocalizationText::Awake() {
    _Init();
    // Without an id there is nothing to say yet, and what was written into the Text meanwhile stays.
    if (!_textID.empty()) _UpdateText();
}

void LocalizationText::OnDestroy() {
    LocalizationEventHandler::Instance().UnregisterListener(LocalizationEvents::LANGUAGE_CHANGED, listener);
}

void LocalizationText::_Init() {
    if (std::exchange(initialized, true)) return;
    _textComponent = gameObject().GetComponent<Text>();
    if (!_textComponent) LogError("{} lacks its rich-text component", gameObject().name);
    listener = LocalizationEventHandler::Instance().RegisterListener(LocalizationEvents::LANGUAGE_CHANGED,
                                                                     [this] { _UpdateText(); });
}

void LocalizationText::_UpdateText() {
    if (_ignoreTranslation || !_textComponent) return;
    const LocalizationService& service = LocalizationService::Instance();
    _textComponent->SetText(_placeHolders.empty() ? service.GetTranslatedText(_textID)
                                                  : service.GetTranslatedText(_textID, _placeHolders));
}

void LocalizationText::SetTextID(std::string textID) {
    _Init();
    _textID = std::move(textID);
    _ignoreTranslation = false;
    _UpdateText();
}

void LocalizationText::SetTextID(std::string textID, std::vector<std::string> placeholders) {
    _placeHolders = std::move(placeholders);
    SetTextID(std::move(textID));
}

void LocalizationText::SetText(std::string text) {
    _Init();
    _ignoreTranslation = true;
    if (_textComponent) _textComponent->SetText(std::move(text));
}

}  // namespace quor
