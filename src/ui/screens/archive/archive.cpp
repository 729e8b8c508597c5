// The archive's list. What can be done with an entry is in archive_actions.cpp.
#include "ui/screens/archive/archive.h"

#include "config/quor_client_handler.h"
#include "model/content.h"
#include "platform/core/log.h"
#include "scene/hello_ar_core.h"
#include "store/archive_service.h"
#include "ui/language/localization_service.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/ce_group_list_item.h"
#include "ui/screens/archive/content_entry_list_item.h"
#include "ui/screens/ui_controller.h"

namespace quor {
namespace {

ContentEntryGroupPtr MiscGroup() {
    const LocalizationService& texts = LocalizationService::Instance();
    return std::make_shared<ContentEntryGroup>(
        ContentEntryGroup{._id = "misc",
                          .title = texts.GetTranslatedText("MISC_GROUP"),
                          .description = texts.GetTranslatedText("MISC_GROUP_DESCRIPTION")});
}

}  // namespace

void Archive::Init(HelloARCore& root) {
    if (Initialized) return;
    gameObject().SetActive(true);
    helloARCore = root;
    archiveService = gameObject().GetComponent<ArchiveService>();
    if (!archiveService) return LogError("{}: Could not find ArchiveService component!", gameObject().name);
    archiveService->Initialize(root.quorClientHandler->AssetService());
    Initialized = true;
}

Task<> Archive::OnOpen() {
    stays.Begin();
    Screen().locationToggle->SetOn(false);
    co_await BuildArchiveListAfter(helloARCore->quorClientHandler->RegularDataUpdate());
}

Task<> Archive::OnRefresh() {
    co_await BuildArchiveListAfter(helloARCore->quorClientHandler->ManualDataUpdate());
}

void Archive::Leave() {
    stays.End();
    ClearContentList();
}

Task<> Archive::Return() {
    stays.Begin();
    ClearContentList();
    co_await OnRefresh();
}

// An update that cannot store what it fetched (a full or read-only disk) is logged, and the list shows
// what is stored, rather than a busy panel that never ends. An update outlives the stay that wanted it:
// a list built after the user has left would flash the busy panel over the next screen, which then
// takes the touch meant for that screen.
Task<> Archive::BuildArchiveListAfter(Task<> update) {
    const Visit stay = stays.Current();
    try {
        co_await std::move(update);
    } catch (...) {
        LogException();
    }
    if (stay.Lasts()) BuildArchiveList();
}

void Archive::BuildArchiveList() {
    if (!stays.IsOpen()) return;
    const BusyHold busy = Busy().Hold(BlendMode::INSTANT);
    selectedEntry = nullptr;
    ClearContentList();
    archiveService->UngroupOrphanedContentEntries();

    bool first = true;
    for (const ContentEntryGroupPtr& group : archiveService->GetContentEntryGroups())
        AddGroup(group, archiveService->GetContentEntriesByGroupId(group->_id), std::exchange(first, false));
    const ContentEntries ungrouped = archiveService->GetContentEntriesByGroupId(std::nullopt);
    if (!ungrouped.empty()) AddGroup(MiscGroup(), ungrouped, false);

    Screen().SetNoEntryNote(Screen().contentList->ChildCount() == 0);
    busy.Hide(BlendMode::BLEND);
}

void Archive::AddGroup(const ContentEntryGroupPtr& group, const ContentEntries& entries, bool first) {
    const ArchiveGUI& screen = Screen();
    CEGroupListItem& item = screen.ceGroupListItemPrefab(*screen.contentList);
    item.Init(group, archiveService, helloARCore, first).Detach();
    for (const ContentEntryPtr& entry : entries)
        InitItem(screen.contentEntryListItemPrefab(*item.contentList), entry);
}

void Archive::InitItem(ContentEntryListItem& item, ContentEntryPtr entry) {
    const Handle self = this;
    const auto play = [self](ContentEntryListItem& chosen) { self->PlayDirect(chosen); };
    const auto openMenu = [self](ContentEntryListItem& chosen) { self->OnOpenCEContextMenu(chosen); };
    item.Init(std::move(entry), helloARCore->thumbnailGenerator, play, openMenu).Detach();
}

void Archive::ClearContentList() {
    ClearList(*Screen().contentList);
}

ArchiveGUI& Archive::Screen() const {
    return *helloARCore->uiController->archiveGUI;
}

BusyPanel& Archive::Busy() const {
    return *helloARCore->uiController->busyPanel;
}

}  // namespace quor
