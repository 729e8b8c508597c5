#pragma once

#include <string>

#include "display/loaded_content_entry.h"
#include "platform/core/visit.h"
#include "platform/engine/component.h"
#include "ui/screens/forward.h"

namespace quor {

class ArchiveService;
class BusyPanel;

// The archive mode: fills the archive screen with the project's entries by group, and carries out
// what the user asks of one. Its object also carries the ArchiveService.
class Archive final : public Component {
public:
    void Init(HelloARCore& root);

    // A stay of the archive's own list on its screen lasts from OnOpen, or from Return, to Leave. What a
    // stay starts ends without showing, asking or switching anything once it is over, though a download
    // still stores its file.
    //
    // Both update the store, unless that was done lately, and build the list; also when the update fails.
    // OnOpen begins a stay, OnRefresh builds the list only if the stay it began in lasts.
    Task<> OnOpen();
    Task<> OnRefresh();
    // The list gives way: the user has left the screen, or the nearby filter lists other entries.
    void Leave();
    // The nearby filter is off again: a new stay, with the list refreshed.
    Task<> Return();
    // Only during a stay; else it does nothing.
    void BuildArchiveList();
    void ClearContentList();

    void OnOpenCEContextMenu(ContentEntryListItem& item);
    void PlayDirect(ContentEntryListItem& item);

    // These concern the item that was chosen last. When it is gone only Play answers, with a popup.
    void Details();
    void RefreshContentEntry();
    void RemoveData();
    void DeleteContentEntry();
    void Play();

private:
    Task<> BuildArchiveListAfter(Task<> update);
    void AddGroup(const ContentEntryGroupPtr& group, const ContentEntries& entries, bool first);
    void InitItem(ContentEntryListItem& item, ContentEntryPtr entry);
    ContentEntryPtr SelectedEntry() const;
    void Confirm(const std::string& title, const std::string& text, Task<> (Archive::*confirmed)());

    Task<> RefreshContentEntryConfirmed();
    Task<> RemoveDataConfirmed();
    Task<> DeleteContentEntryConfirmed();

    void LoadAndDisplay(const ContentEntryPtr& entry);
    Task<> DownloadEntry(ContentEntryPtr entry);
    void LoadAsset(const ContentEntryPtr& entry);
    Task<> DownloadAsset(LoadedContentEntryPtr loaded);

    ArchiveGUI& Screen() const;
    BusyPanel& Busy() const;

    Handle<HelloARCore> helloARCore;
    Handle<ArchiveService> archiveService;
    Handle<ContentEntryListItem> selectedEntry;
    Visits stays;
    bool Initialized = false;
};

}  // namespace quor
