/*
 * Templates for the two kinds of archive items: a group with a header and a list that folds, and
 * an entry with thumbnail, name and menu button. A builder makes one item in the given list, binds
 * its parts to the item's fields and returns it without content.
 */
#include "app/screens/list_items.h"

#include "ui/panels/kit.h"
#include "ui/screens/archive/ce_group_list_item.h"
#include "ui/screens/archive/content_entry_list_item.h"

namespace quor {
namespace {

using namespace kit;
using namespace theme;

constexpr float kThumbnailSize = 56;
// Leaves a margin of kSpaceS above and below the thumbnail.
constexpr float kEntryHeight = kThumbnailSize + 2 * kSpaceS;

}  // namespace

CEGroupListItem& BuildGroupItem(GameObject& list) {
    const Node group = Column(list).Named("CEGroupListItem");
    auto& item = group->AddComponent<CEGroupListItem>();

    const Node header = Row(group).Height(kRowHeight).Padding({kSpaceL, 0, kSpaceL + kSpaceXS, 0});
    header.Background(kSurfaceHigh, kRadiusM).Clickable().As("toggleButton", item.toggleButton);
    Label(header, "", kTitle).Lines(2).Grow().As("titleLabel", item.titleLabel);
    // Label and image both stand for the title and share the header's free width. The image starts
    // hidden, so a group shows its name unless it has a picture to show instead.
    Picture(header).Height(kTouchTarget).Grow().As("titleImage", item.titleImage).Hidden();
    item.titleImage->fit = ImageFit::Contain;
    IconButton(header, "info_outline", kTextMuted).As("detailsButton", item.detailsButton);
    Symbol(header, "expand_more", kAccent).As("toggleImage", item.toggleImage);

    // Outside the header, so that the entries can be folded away while the header stays.
    Column(group, kSpaceXS).Padding({0, kSpaceXS}).As("contentList", item.contentList);
    return item;
}

// Placed by anchors, so that a long list never has to measure its names.
ContentEntryListItem& BuildEntryItem(GameObject& list) {
    const Node row = Box(list).Named("ContentEntryListItem").Height(kEntryHeight);
    auto& item = row->AddComponent<ContentEntryListItem>();
    // The frame below is built in the same colour, so an item that is not selected looks right
    // from the start.
    item.defaultFrameColor = kSurface;
    item.selectedFrameColor = kOutline;

    const Node frame = Box(row).Background(kSurface, kRadiusM).As("frame", item.frame);
    const Node button = Box(frame).Background(Color::Clear(), kRadiusM).Clickable().As("button", item.button);
    const Node tile = Box(button).Named("Tile").Pin(anchor::kLeft, Vector2(kThumbnailSize), {kSpaceS, 0});
    Picture(tile.Background(kSurfaceHigh, kRadiusS)).As("icon", item.icon);
    // The left inset is 56 + 3 * kSpaceS: the tile ends at 56 + kSpaceS, which leaves a gap of
    // twice kSpaceS. The right inset ends the name exactly where the menu button begins.
    Label(button, "", kLabel)
        .Lines(2)
        .Fill({kEntryHeight + kSpaceS, 0, kTouchTarget + kSpaceS, 0})
        .As("nameLabel", item.nameLabel);
    // A child of the frame and not of the entry's button, so that the two are separate targets for
    // a tap.
    IconButton(frame, "more_vert", kTextMuted)
        .Pin(anchor::kRight, Vector2(kTouchTarget), {-kSpaceS, 0})
        .As("contextMenuButton", item.contextMenuButton);

    // Until the thumbnail is there.
    item.icon->SetEnabled(false);
    // Neither button reacts until the item is given its content and `interactable` is set.
    item.button->interactable = item.contextMenuButton->interactable = false;
    return item;
}

}  // namespace quor
