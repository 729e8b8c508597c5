/*
 * Builds the page for choosing a language. A row carries its language twice: in a
 * LanguageListItem, which has the button, and in a mark that compares it with the current language
 * of the LocalizationService. The rows need not know of one another.
 */
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/language/language_list_item.h"
#include "ui/language/localization_service.h"
#include "ui/screens/information_screens.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// Ticks the icon of its object while its language is the current one.
class CurrentLanguageMark final : public Component {
public:
    explicit CurrentLanguageMark(Languages language) : language(language) {}

private:
    // Asks anew at each update, so the tick moves however the language was changed, with no event
    // to subscribe to or to forget.
    void LateUpdate() override {
        const bool current = LocalizationService::Instance().CurrentLanguage() == language;
        Icon& icon = Node(gameObject()).Get<Icon>();
        icon.SetName(current ? "check_circle" : "radio_button_unchecked");
        icon.color = current ? kAccent : kTextMuted;
    }

    Languages language;
};

void LanguageRow(Node page, Languages language, std::string nativeName) {
    const Node row = Row(page, kSpaceL).Padding(kSpaceL).Background(kSurface, kRadiusM).Clickable();
    auto& item = row->AddComponent<LanguageListItem>();
    item.language = language;
    row.As("button", item.button);
    const Node token = Box(row).Size(kTouchTarget).Background(kAccentSoft, kRound);
    Label(token, "", kLabel, kAccent).Align(anchor::kCenter).As("languageLabel", item.languageLabel);
    // A plain label, not a localized one: people must find their language by its own name even
    // when the app speaks another.
    Label(row, std::move(nativeName), kTitle).Grow();
    // Starts unticked; the mark's first update puts it right.
    Symbol(row, "radio_button_unchecked")->AddComponent<CurrentLanguageMark>(language);
}

}  // namespace

LanguageGUI& BuildLanguageScreen(Node canvas) {
    const Node screen = Screen(canvas, "LanguageGUI");
    auto& gui = screen->AddComponent<LanguageGUI>();
    PageBar(screen, gui, "LANGUAGE");
    const Node page = ScrollList(screen).content;
    // A further language needs a row here as well as its value in Languages.
    LanguageRow(page, Languages::EN, "English");
    LanguageRow(page, Languages::DE, "Deutsch");
    return gui;
}

}  // namespace quor
