// What the user can do with one of the entries nearby.
#include "model/content.h"
#include "platform/engine/engine.h"
#include "scene/hello_ar_core.h"
#include "store/geo_service.h"
#include "store/quor_one_file_utils.h"
#include "tracking/location_scanner.h"
#include "tracking/offline.h"
#include "ui/language/localization_service.h"
#include "ui/screens/archive/ce_context_menu_panel.h"
#include "ui/screens/archive/content_entry_list_item.h"
#include "ui/screens/ui_controller.h"

namespace quor {
namespace {

std::string SizeText(std::uint32_t bytes) {
    constexpr std::uint32_t kMegabyte = 1048576;
    const Culture& culture = Engine::Current().culture();
    if (bytes < kMegabyte) return culture.Grouped(bytes, 0) + "BYTES\n\n";
    return culture.Grouped(float(bytes) / kMegabyte, 2) + "MB\n\n";
}

}  // namespace

void LocationScanner::OnOpenCEContextMenu(ContentEntryListItem& item) {
    // The menu's actions carry no item, so the choice has to be stored before the panel can call
    // Details or Play.
    selectedEntry = item;
    const Handle self = this;
    UI().ceContextMenuPanel->Show(CEContextMenuPanel::Actions{.onDetail = [self] { self->Details(); },
                                                              .onPlay = [self] { self->Play(); }});
}

ContentEntryPtr LocationScanner::SelectedEntry() const {
    // The handle is empty before the first choice and once the item is gone, and both cases give a
    // null entry.
    return selectedEntry ? selectedEntry->Entry() : nullptr;
}

void LocationScanner::Details() {
    const ContentEntryPtr entry = SelectedEntry();
    if (!entry) return;
    const std::string label = LocalizationService::Instance().GetTranslatedText("FILEZIZE");
    UI().ShowNote(entry->name, label + SizeText(entry->FileSize()) + entry->description);
}

void LocationScanner::PlayDirect(ContentEntryListItem& item) {
    selectedEntry = item;
    Play();
}

// Goes straight to LoadAsset when the entry is complete. Otherwise the connection check gets the
// entry's size and the download starts from its callback.
void LocationScanner::Play() {
    const ContentEntryPtr entry = SelectedEntry();
    if (!entry) return helloARCore->ShowLoadingError();
    if (geoService->IsEntryFullyDownloaded(entry)) return LoadAsset(entry);
    // The entry is captured by shared pointer, so it stays alive until the callback runs even if
    // the list is cleared first.
    helloARCore->ConnectionCheck(entry->FileSize(), OnNoInternet(UI()),
                                 [self = Handle(this), entry] { self->DownloadEntry(entry).Detach(); }, {});
}

Task<> LocationScanner::DownloadEntry(ContentEntryPtr entry) {
    co_await geoService->UpdateEntry(entry);
    // The list is emptied when the user leaves it; nobody is pulled into a viewer after that.
    if (entry == SelectedEntry()) LoadAsset(entry);
}

// Second stage, after the entry itself: bundles it with its pack and asset, and fetches the
// asset's file if it is not on disk.
void LocationScanner::LoadAsset(const ContentEntryPtr& entry) {
    const AssetPackPtr pack = geoService->AssetPack(entry);
    const auto loaded =
        std::make_shared<LoadedContentEntry>(LoadedContentEntry{entry, pack, geoService->Asset(pack)});
    // With no asset there is nothing to download, so the entry is passed on with a null asset.
    if (!loaded->asset || DataExtensions::AssetOnDisk(*loaded->asset)) return Display(loaded);
    helloARCore->ConnectionCheck(loaded->asset->FileSize(), OnNoInternet(UI()),
                                 [self = Handle(this), loaded] { self->DownloadAsset(loaded).Detach(); }, {});
}

Task<> LocationScanner::DownloadAsset(LoadedContentEntryPtr loaded) {
    co_await geoService->UpdateAsset(loaded->asset);
    // Looked up again after the update, so that Display receives the asset the service holds now
    // and not the one found before the download.
    loaded->asset = geoService->Asset(loaded->assetPack);
    // Choosing another item during the download also fails this test, so a late result cannot
    // replace the newer choice.
    if (loaded->contentEntry == SelectedEntry()) Display(loaded);
}

void LocationScanner::Display(LoadedContentEntryPtr loaded) {
    helloARCore->DisplayContent(std::move(loaded), ContentSelector::LOCATION_SCANNER);
}

}  // namespace quor
