/*
 * Holds the parts that several screens put together: the logo, the page bar, the entry list and
 * the menu of viewers. Each adds nodes under the one it is given, and all but the logo also bind
 * them to handles in the caller's GUI component. That component must therefore exist before these
 * functions run.
 */
#include "app/screens/page_parts.h"

#include "app/palette.h"
#include "app/screens/list_items.h"

namespace quor {
namespace {

using namespace kit;
using namespace theme;

// Both handles get their names from `name`: "markerTracker" gives "markerTrackerButton" for the
// row and "markerTrackerSelectedImage" for the check mark inside it.
void ViewerChoice(Node menu, std::string icon, std::string id, const std::string& name,
                  Handle<Button>& button, Handle<GameObject>& selectedImage) {
    const Node row = ListRow(menu, std::move(icon), std::move(id)).As(name + "Button", button);
    Symbol(row, "check", kAccent).As(name + "SelectedImage", selectedImage);
}

}  // namespace

Node Logo(Node parent, float side) {
    // Corner and symbol scale with the side: a logo of 100 has a radius of 30 and a symbol of 62.
    const Node logo = Box(parent).Named("Logo").Size(side).Background(kAccent, side * 0.3f);
    Branded(Symbol(logo, "view_in_ar", kOnAccent, side * 0.62f), CIStyles::ICON_DARK);
    return Branded(logo, CIStyles::BUTTON_LIGHT);
}

Node PageBar(Node screen, ScreenGUI& gui, std::string titleId) {
    const Node bar = AppBar(screen);
    IconButton(bar, "arrow_back").As("backButton", gui.backButton);
    AppBarTitle(bar, std::move(titleId));
    // Added before the menu button to hold its place in the bar, although callers fill it only
    // later.
    const Node actions = Row(bar);
    IconButton(bar, "menu").As("sideMenuButton", gui.sideMenuButton);
    return actions;
}

void EntryList(const ScrollParts& page, EntryListGUI& gui) {
    gui.scrollViewHelper = page.view->AddComponent<ScrollViewHelper>();
    gui.contentEntryListItemPrefab = BuildEntryItem;
    Banner(page.content, "location_off", "", kError)
        .As("errorPanel", gui.errorPanel)
        .As("errorTextLabel", gui.errorTextLabel);
    Column(page.content, kSpaceS).As("contentList", gui.contentList);
    Label(page.content, "", kBody, kTextMuted)
        .Align(anchor::kCenter)
        .MinHeight(3 * kRowHeight)
        .As("noEntryNote", gui.noEntryNote)
        .Hidden();
}

void ViewerMenu(Node screen, Node actions, ContentSelectorBaseGUI& gui) {
    IconButton(actions, "tune").As("perScreenMenuButton", gui.perScreenMenuButton);
    // The sheet is a child of the blocker, so switching that one object on or off does the same
    // for the whole menu.
    const Node blocker = Scrim(screen).As("perScreenMenuBlockPanel", gui.perScreenMenuBlockPanel);
    const Node menu = BottomSheet(blocker);
    Localized(Column(menu).Padding({kSpaceL, kSpaceM}), "VIEWER_CHOICE", kTitle);
    ViewerChoice(menu, "center_focus_strong", "VIEWER_MARKER", "markerTracker", gui.markerTrackerButton,
                 gui.markerTrackerSelectedImage);
    ViewerChoice(menu, "view_in_ar", "VIEWER_GROUND", "groundPlaneTracker", gui.groundPlaneTrackerButton,
                 gui.groundPlaneTrackerSelectedImage);
    ViewerChoice(menu, "3d_rotation", "VIEWER_ROAM", "roamview", gui.roamviewButton,
                 gui.roamviewSelectedImage);
}

}  // namespace quor
