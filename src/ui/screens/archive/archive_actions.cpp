// What the user can do with one entry of the archive.
#include "model/content.h"
#include "platform/core/errors.h"
#include "scene/hello_ar_core.h"
#include "store/archive_service.h"
#include "store/connectivity_utils.h"
#include "store/quor_one_file_utils.h"
#include "ui/language/localization_service.h"
#include "ui/screens/archive/archive.h"
#include "ui/screens/archive/ce_context_menu_panel.h"
#include "ui/screens/archive/content_entry_list_item.h"
#include "ui/screens/ui_controller.h"

namespace quor {

void Archive::OnOpenCEContextMenu(ContentEntryListItem& item) {
    selectedEntry = item;
    const Handle self = this;
    CEContextMenuPanel::Actions actions{.onDetail = [self] { self->Details(); },
                                        .onRefresh = [self] { self->RefreshContentEntry(); },
                                        .onClearData = [self] { self->RemoveData(); },
                                        .onPlay = [self] { self->Play(); }};
    if (Require(item.Entry()).archiveVisibility != ArchiveVisibilityType::SHOW_ALWAYS)
        actions.onRemove = [self] { self->DeleteContentEntry(); };
    helloARCore->uiController->ceContextMenuPanel->Show(std::move(actions));
}

ContentEntryPtr Archive::SelectedEntry() const {
    return selectedEntry ? selectedEntry->Entry() : nullptr;
}

void Archive::Details() {
    const ContentEntryPtr entry = SelectedEntry();
    if (!entry) return;
    helloARCore->uiController->ShowNote(
        entry->name, LocalizationService::Instance().GetTranslatedText(
                         "DETAILS_FILESIZE_DESCRIPTION",
                         {ConnectivityUtils::SizeText(entry->FileSize()), entry->description}));
}

void Archive::RefreshContentEntry() {
    const ContentEntryPtr entry = SelectedEntry();
    if (!entry) return;
    const auto refresh = [self = Handle(this)] { self->RefreshContentEntryConfirmed().Detach(); };
    helloARCore->ConnectionCheck(entry->FileSize(), {}, refresh, {});
}

Task<> Archive::RefreshContentEntryConfirmed() {
    const Handle item = selectedEntry;
    if (!item) co_return;
    const Visit stay = stays.Current();
    const BusyHold busy = Busy().Hold(BlendMode::BLEND);
    co_await archiveService->UpdateEntry(item->Entry(), busy);
    if (item && stay.Lasts()) InitItem(*item, item->Entry());
    busy.Hide(BlendMode::BLEND);
}

void Archive::Confirm(const std::string& title, const std::string& text, Task<> (Archive::*confirmed)()) {
    const auto nothing = [] {};
    const auto proceed = [self = Handle(this), confirmed] { std::invoke(confirmed, *self).Detach(); };
    helloARCore->uiController->popupPanel->Show(title, text, nothing, "CONFIRM", proceed, "CANCEL", nothing);
}

void Archive::RemoveData() {
    if (SelectedEntry()) Confirm("CLEAR_DATA_HEADLINE", "CLEAR_DATA_TEXT", &Archive::RemoveDataConfirmed);
}

Task<> Archive::RemoveDataConfirmed() {
    const Handle item = selectedEntry;
    if (!item) co_return;
    const Visit stay = stays.Current();
    co_await archiveService->RemoveData(item->Entry());
    if (item && stay.Lasts()) InitItem(*item, item->Entry());
}

void Archive::DeleteContentEntry() {
    const ContentEntryPtr entry = SelectedEntry();
    if (!entry) return;
    Confirm("DELETE_ENTRY_HEADLINE",
            LocalizationService::Instance().GetTranslatedText("DELETE_ENTRY_TEXT", {entry->name}),
            &Archive::DeleteContentEntryConfirmed);
}

Task<> Archive::DeleteContentEntryConfirmed() {
    const ContentEntryPtr entry = SelectedEntry();
    if (!entry) co_return;
    const Visit stay = stays.Current();
    const BusyHold busy = Busy().Hold(BlendMode::BLEND);
    co_await archiveService->DeleteContentEntry(entry);
    if (stay.Lasts()) BuildArchiveList();
}

void Archive::PlayDirect(ContentEntryListItem& item) {
    selectedEntry = item;
    Play();
}

void Archive::Play() {
    const ContentEntryPtr entry = SelectedEntry();
    entry ? LoadAndDisplay(entry) : helloARCore->ShowLoadingError();
}

void Archive::LoadAndDisplay(const ContentEntryPtr& entry) {
    if (archiveService->IsEntryFullyDownloaded(entry)) return LoadAsset(entry);
    const auto download = [self = Handle(this), entry] { self->DownloadEntry(entry).Detach(); };
    helloARCore->ConnectionCheck(entry->FileSize(), {}, download, {});
}

// A download that the user has left behind still stores its files, but pulls nobody into the viewer.
Task<> Archive::DownloadEntry(ContentEntryPtr entry) {
    const Visit stay = stays.Current();
    const BusyHold busy = Busy().Hold(BlendMode::BLEND);
    co_await archiveService->UpdateEntry(entry, busy);
    // Before the next step, which shows the panel again for as long as it needs it.
    busy.Hide(BlendMode::BLEND);
    if (stay.Lasts()) LoadAsset(entry);
}

void Archive::LoadAsset(const ContentEntryPtr& entry) {
    const auto loaded = std::make_shared<LoadedContentEntry>();
    loaded->contentEntry = entry;
    loaded->assetPack = archiveService->AssetPack(entry);
    loaded->asset = archiveService->Asset(loaded->assetPack);
    if (!loaded->asset || DataExtensions::AssetOnDisk(*loaded->asset))
        return helloARCore->DisplayContent(loaded, ContentSelector::ARCHIVE);

    const auto download = [self = Handle(this), loaded] { self->DownloadAsset(loaded).Detach(); };
    helloARCore->ConnectionCheck(loaded->asset->FileSize(), {}, download, {});
}

Task<> Archive::DownloadAsset(LoadedContentEntryPtr loaded) {
    const Visit stay = stays.Current();
    const BusyHold busy = Busy().Hold(BlendMode::BLEND);
    co_await archiveService->UpdateAsset(loaded->asset, busy);
    loaded->asset = archiveService->Asset(loaded->assetPack);
    busy.Hide(BlendMode::BLEND);
    if (stay.Lasts()) helloARCore->DisplayContent(loaded, ContentSelector::ARCHIVE);
}

}  // namespace quor
