/*
 * Forwards text calls to the label in `_textField` and keeps no text itself, so that handle must
 * be set before any of them is made.
 */
#pragma once

#include "platform/widgets/button.h"
#include "ui/language/localization_text.h"

namespace quor {

// A button with a localised label.
class LocalizationButton final : public Button {
public:
    const std::string& TextID() const { return _textField->TextID(); }
    void SetText(std::string text) { _textField->SetText(std::move(text)); }
    void SetTextID(std::string id, std::vector<std::string> placeholders = {}) {
        _textField->SetTextID(std::move(id), std::move(placeholders));
    }

    Handle<LocalizationText> _textField;
};

}  // namespace quor
