/*
 * Builds the pages for terms, privacy and imprint from one template, as they differ just in their
 * GUI type, object name and text id.
 */
#include "app/screens/page_parts.h"
#include "app/screens/screens.h"
#include "ui/screens/information_screens.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

// The text is the stand-in until the project's own legal notes have arrived.
template <class GUI>
GUI& BuildLegalScreen(Node canvas, std::string name, const std::string& titleId) {
    const Node screen = Screen(canvas, std::move(name));
    GUI& gui = screen->AddComponent<GUI>();
    PageBar(screen, gui, titleId);
    // The title's id also gives that of the body: "IMPRINT" leads to "IMPRINT_TEXT". A GUI type
    // used here needs a legalText field, through which the text can be replaced later.
    Localized(Card(ScrollList(screen).content), titleId + "_TEXT").As("legalText", gui.legalText);
    return gui;
}

}  // namespace

TermsGUI& BuildTermsScreen(Node canvas) {
    return BuildLegalScreen<TermsGUI>(canvas, "TermsGUI", "TERMS_OF_SERVICE");
}

PrivacyGUI& BuildPrivacyScreen(Node canvas) {
    return BuildLegalScreen<PrivacyGUI>(canvas, "PrivacyGUI", "PRIVACY_POLICY");
}

ImprintGUI& BuildImprintScreen(Node canvas) {
    return BuildLegalScreen<ImprintGUI>(canvas, "ImprintGUI", "IMPRINT");
}

}  // namespace quor
