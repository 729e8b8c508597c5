#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/widgets/text.h"

namespace quor {

// Keeps the Text of its object at the translation of an id, through changes of language.
class LocalizationText final : public Component {
public:
    explicit LocalizationText(std::string textID = {}) : _textID(std::move(textID)) {}

    const std::string& TextID() const { return _textID; }
    // The placeholders stay as they are.
    void SetTextID(std::string textID);
    void SetTextID(std::string textID, std::vector<std::string> placeholders);
    // Shows a plain text until an id is set again.
    void SetText(std::string text);

private:
    void Awake() override;
    void OnDestroy() override;
    void _Init();
    void _UpdateText();

    std::string _textID;
    std::vector<std::string> _placeHolders;
    Handle<Text> _textComponent;
    HandlerId listener = 0;
    bool _ignoreTranslation = false;
    bool initialized = false;
};

}  // namespace quor
