/*
 * Builds the news section for the main menu: a hidden column with a heading, a note for an empty
 * list and an empty content panel. The controller also gets BuildNewsItem, to make entries when it
 * needs them, and the main menu's list as their parent.
 */
#include "app/features/features.h"
#include "app/palette.h"
#include "features/news/news_controller.h"
#include "ui/panels/kit.h"
#include "ui/screens/main_menu_gui.h"

namespace quor {

using namespace kit;
using namespace theme;

namespace {

NewsListEntryUI& BuildNewsItem(GameObject& list) {
    const Node card = Row(list)
                          .Named("NewsListEntryUI")
                          .Align(anchor::kTopLeft)
                          .Padding({kSpaceL, kSpaceXS, kSpaceXS, kSpaceXS});
    auto& item = card->AddComponent<NewsListEntryUI>();
    // The toggle fills the card and is made before the texts and the link button, so those lie in
    // front of it.
    const Node toggle = Box(card.Background(kSurface, kRadiusM)).Fill().Background(Color::Clear(), kRadiusM);
    toggle.Clickable().As("expandToggle", item.expandToggle);

    const Node texts = Column(card, kSpaceS).Padding({0, 14, kSpaceXS, kSpaceM}).Grow();
    // Title and message start empty; the item's fields are the way to fill them for each entry.
    Label(texts, "", kLabel).As("title", item.title);
    Label(texts, "", kBody, kTextMuted).As("message", item.message);
    IconButton(card, "open_in_new", kAccent).As("linkButton", item.linkButton);
    Symbol(card, "expand_more", kTextMuted)
        .Width(40)
        .Height(kTouchTarget)
        .As("toggleImage", item.toggleImage);
    return item;
}

}  // namespace

NewsController& BuildNews(GameObject& features, MainMenuGUI& mainMenu) {
    const Node section =
        Column(features, kSpaceS).Named("NewsController").Padding({0, 0, 0, kSpaceS}).Hidden();
    auto& news = section->AddComponent<NewsController>();
    news.newsEntryUIPrefab = BuildNewsItem;
    news.scrollviewParent = mainMenu.newsListContent;
    // The list must lie inside a ScrollView, since the helper is added to that view's object and
    // not to the list.
    GameObject& scrollView =
        Require(mainMenu.newsListContent->GetComponentInParent<ScrollView>()).gameObject();
    news.scrollViewHelper = scrollView.AddComponent<ScrollViewHelper>();

    const Node head = Column(section, kSpaceS).Padding({kSpaceXS, 0});
    Branded(Localized(head, "NEWS", kHeadline), CIStyles::TEXT_LIGHT);
    Branded(Label(head, "").As("noNewsNote", news.noEntryNote).Hidden(), CIStyles::TEXT_MEDIUM);
    Column(section, kSpaceS).As("contentPanel", news.contentPanel);
    return news;
}

}  // namespace quor
