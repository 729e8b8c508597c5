#pragma once

#include "ui/language/localization_text.h"
#include "ui/screens/screen_gui.h"

// The screens that only show what the scene has put on them.
namespace quor {

class LanguageGUI final : public ScreenGUI {};

class HelpGUI final : public ScreenGUI {
public:
    Handle<Button> tutorialButton;  // there is no tutorial to lead to
};

class LegalTextGUI : public ScreenGUI {
public:
    Handle<LocalizationText> legalText;
};

class TermsGUI final : public LegalTextGUI {};
class PrivacyGUI final : public LegalTextGUI {};
class ImprintGUI final : public LegalTextGUI {};

}  // namespace quor
