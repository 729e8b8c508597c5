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
    Screen().locationToggle->SetOn(false);
    co_await BuildArchiveListAfter(helloARCore->quorClientHandler->RegularDataUpdate());
}

Task<> Archive::OnRefresh() {
    co_await BuildArchiveListAfter(helloARCore->quorClientHandler->ManualDataUpdate());
}

// An update that cannot store what it fetched (a full or read-only disk) is logged, and the list shows
// what is stored, rather than a busy panel that never ends.
Task<> Archive::BuildArchiveListAfter(Task<> update) {
    try {
        co_await std::move(update);
    } catch (...) {
        LogException();
    }
    BuildArchiveList();
}

// An update or a removal outlives the screen. Once the user has left, the list waits for the next
// opening: building it would flash the busy panel over the next screen, which then takes the touch
// meant for that screen.
void Archive::BuildArchiveList() {
    if (!IsOpen()) return;
    Busy().Show(BlendMode::INSTANT);
    selectedEntry = nullptr;
    ClearContentList();
    archiveService->UngroupOrphanedContentEntries();

    bool first = true;
    for (const ContentEntryGroupPtr& group : archiveService->GetContentEntryGroups())
        AddGroup(group, archiveService->GetContentEntriesByGroupId(group->_id), std::exchange(first, false));
    const ContentEntries ungrouped = archiveService->GetContentEntriesByGroupId(std::nullopt);
    if (!ungrouped.empty()) AddGroup(MiscGroup(), ungrouped, false);

    Screen().SetNoEntryNote(Screen().contentList->ChildCount() == 0);
    Busy().Hide(BlendMode::BLEND);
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
