#pragma once

#include "ui/panels/scroll_view_helper.h"
#include "ui/screens/content_selector_base_gui.h"
#include "ui/screens/screen_parts.h"

namespace quor {

// Base of the content sources that list entries: the archive and the location search.
class EntryListGUI : public ContentSelectorBaseGUI, public WithErrorPanel {
public:
    void Show(BlendMode mode) override;

    // Whether the note for an empty list is shown.
    bool NoEntryNote() const { return noEntryNote->gameObject().ActiveSelf(); }
    void SetNoEntryNote(bool shown) { noEntryNote->gameObject().SetActive(shown); }

    Handle<GameObject> contentList;
    Handle<ScrollViewHelper> scrollViewHelper;
    Handle<Text> noEntryNote;
    Prefab<ContentEntryListItem> contentEntryListItemPrefab;

protected:
    using ContentSelectorBaseGUI::ContentSelectorBaseGUI;
};

}  // namespace quor
