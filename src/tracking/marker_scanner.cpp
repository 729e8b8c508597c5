/*
 * Takes a marker from recognition to the screen: look-up of its entry, download of the entry,
 * download of its asset, hand-over to the scene root. Each recognition starts a Find, which is
 * passed from step to step with its record, visit and busy hold. The steps that wait are
 * coroutines, and after each wait IsWanted decides whether the find may go on. The shared
 * loadedContentEntry marks the current find, so starting a new look-up or a new search drops the
 * older ones. Init must have succeeded before anything else is called, since the other methods use
 * its handles unchecked.
 */
#include "tracking/marker_scanner.h"

#include "model/content.h"
#include "platform/core/log.h"
#include "scene/hello_ar_core.h"
#include "store/quor_one_file_utils.h"
#include "tracking/marker_service.h"
#include "tracking/offline.h"
#include "ui/screens/marker_scanner_gui.h"
#include "ui/screens/ui_controller.h"

namespace quor {

void MarkerScanner::Init(HelloARCore& root) {
    // The flag is set only at the very end, so a call that found no MarkerService can be repeated,
    // while one after success does nothing.
    if (initialized) return;
    helloARCore = root;
    gameObject().SetActive(true);
    markerService = gameObject().GetComponent<MarkerService>();
    if (!markerService) return LogError("{}: Could not find MarkerService component!", gameObject().name);
    markerService->Init(root);
    initialized = true;
}

void MarkerScanner::InitDataSets() {
    markerService->InitDataSets();
}

void MarkerScanner::StartSearchingForMarker() {
    if (!RequireInternet(UI(), "NO_INTERNET_CONNECTION_TEXT_MARKER_SCANNER_TEXT")) return;
    // No find matches null, so look-ups still under way fail IsWanted and end quietly. Without a
    // network the method has returned before this, and they keep their claim.
    loadedContentEntry = nullptr;
    // Leaves one subscription however often a search starts; otherwise a single result would begin
    // several look-ups.
    markerService->OnSearchResult.Remove(searchResultHandler);
    searchResultHandler =
        markerService->OnSearchResult.Add(*this, [this](MarkerService&, const TargetSearchResult& result) {
            OnMarkerIDResult(result.uniqueTargetId).Detach();
        });
    markerService->EnableScanning();
}

void MarkerScanner::StopSearchingForMarker() {
    markerService->DisableScanning();
}

// The id is taken by value because the coroutine is detached and may resume after the search
// result is gone.
Task<> MarkerScanner::OnMarkerIDResult(std::string markerID) {
    LogInfo("+++++++ targetID: {}", markerID);
    const Find find = BeginLookUp(cloudTarget);
    find.loaded->contentEntry = co_await markerService->LoadEntryByMarkerID(markerID);
    if (IsWanted(find)) OnLookedUp(find);
}

Task<> MarkerScanner::OnMarkerDataSetResult(std::string markerID, Handle<GameObject> parent) {
    LogInfo("+++++++ targetMarker: {}", markerID);
    const Find find = BeginLookUp(parent);
    find.loaded->contentEntry = co_await markerService->LoadEntryBydataSetMarkerID(markerID);
    if (IsWanted(find)) OnLookedUp(find);
}

// Each find has a record of its own, since a display may still show that of the previous one.
MarkerScanner::Find MarkerScanner::BeginLookUp(Handle<GameObject> marker) {
    markerService->DisableScanning();
    // Replacing the pointer is what makes every earlier find unwanted.
    loadedContentEntry = std::make_shared<LoadedContentEntry>();
    // The visit is taken now, before any wait, so it stands for the screen on which the marker was
    // recognised.
    return {loadedContentEntry, marker, UI().CurrentVisit(), UI().busyPanel->Hold(BlendMode::BLEND)};
}

void MarkerScanner::OnLookedUp(const Find& find) {
    const ContentEntryPtr& entry = find.loaded->contentEntry;
    if (!entry) {
        // Scanning was stopped by BeginLookUp, so both actions of the popup start it again.
        UI().popupPanel->Show("CONTENT_ENTRY_NOT_FOUND_HEADLINEd",
                              "CONTENT_ENTRY_NOT_FOUND_MARKER_SCANNER_TEXT", SearchAgain(), "CLOSE",
                              SearchAgain());
        find.busy.Hide(BlendMode::BLEND);
    } else if (markerService->IsEntryFullyDownloaded(entry)) {
        Display(find);
    } else {
        AskToDownload(entry->FileSize(), &MarkerScanner::Download, find);
    }
}

void MarkerScanner::AskToDownload(std::uint32_t size, Step download, const Find& find) {
    const Handle self = this;
    // Copies the find, so its record and busy hold last until the user answers. If marker B is
    // recognised while the question for A is open, confirming A makes A's record current again,
    // and B's look-up then fails IsWanted.
    const auto onConfirmed = [self, download, find] {
        if (!find.visit.Lasts()) return;
        // The user's word counts for more than a marker that came into view behind the question.
        self->loadedContentEntry = find.loaded;
        std::invoke(download, *self, find).Detach();
    };
    const auto onDeclined = [self, find] {
        if (!find.visit.Lasts()) return;
        find.busy.Hide(BlendMode::BLEND);
        self->StartSearchingForMarker();
    };
    helloARCore->ConnectionCheck(size, OnNoInternet(UI()), onConfirmed, onDeclined);
}

Task<> MarkerScanner::Download(Find find) {
    co_await markerService->UpdateEntry(find.loaded->contentEntry, find.busy);
    if (IsWanted(find)) Display(find);
}

// Runs once the entry is on disk, as the pack and then the asset are looked up from it. This is
// the second of two possible questions: one for the entry, one for its asset.
void MarkerScanner::Display(const Find& find) {
    ceDisplayRoot->SetParent(&*find.marker);
    LoadedContentEntry& loaded = *find.loaded;
    loaded.assetPack = markerService->AssetPack(loaded.contentEntry);
    loaded.asset = markerService->Asset(loaded.assetPack);
    // An entry without an asset is shown as it is; testing that first also guards the dereference.
    if (!loaded.asset || DataExtensions::AssetOnDisk(*loaded.asset)) return HandOver(find);
    AskToDownload(loaded.asset->FileSize(), &MarkerScanner::DownloadAsset, find);
}

Task<> MarkerScanner::DownloadAsset(Find find) {
    co_await markerService->UpdateAsset(find.loaded->asset, find.busy);
    if (IsWanted(find)) HandOver(find);
}

void MarkerScanner::HandOver(const Find& find) {
    // Looked up again, because a download may have come between this and the look-up in Display.
    find.loaded->asset = markerService->Asset(find.loaded->assetPack);
    find.busy.Hide(BlendMode::BLEND);
    helloARCore->DisplayContent(find.loaded, ContentSelector::MARKER_SCANNER, SearchAgain());
}

bool MarkerScanner::IsWanted(const Find& find) const {
    // Compares records, not contents: two finds of the same marker are still different finds.
    return find.loaded == loadedContentEntry && find.visit.Lasts();
}

void MarkerScanner::OnFlashToggle() {
    helloARCore->ToggleFlash();
    UI().markerScannerGUI->UpdateFlashButtonSprite();
}

std::function<void()> MarkerScanner::SearchAgain() {
    return [self = Handle(this)] { self->StartSearchingForMarker(); };
}

UIController& MarkerScanner::UI() const {
    return *helloARCore->uiController;
}

}  // namespace quor
