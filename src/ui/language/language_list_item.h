#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/language/languages.h"

namespace quor {

// One language on the language screen: it shows its token, and a click switches to it.
class LanguageListItem final : public Component {
public:
    Languages language = Languages::EN;
    Handle<Button> button;
    Handle<Text> languageLabel;

private:
    void Awake() override;
};

}  // namespace quor
