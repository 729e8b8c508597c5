// The search. What can be done with a listed entry is in location_scanner_actions.cpp.
#include "tracking/location_scanner.h"

#include "config/quor_client_handler.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "scene/hello_ar_core.h"
#include "store/geo_service.h"
#include "tracking/offline.h"
#include "ui/screens/archive/archive_gui.h"
#include "ui/screens/archive/content_entry_list_item.h"
#include "ui/screens/ui_controller.h"

namespace quor {
namespace {

// Spent in steps of one second by CoWaitForLocation.
constexpr int kMaxWaitSeconds = 50;

// Does not wait for the user's answer; the search goes on meanwhile.
void CheckLocationPermission() {
    auto& service = Engine::Current().device.Get<LocationService>();
    if (!service.HasFineLocationPermission()) service.RequestFineLocationPermission();
}

}  // namespace

void LocationScanner::Init(HelloARCore& root) {
    gameObject().SetActive(true);
    helloARCore = root;
    geoService = gameObject().GetComponent<GeoService>();
    if (!geoService) return LogError("{}: Could not find GeoService component!", gameObject().name);
    geoService->Initialize(root.quorClientHandler->AssetService());
}

void LocationScanner::StartScanning() {
    CheckLocationPermission();
    if (!RequireInternet(UI(), "NO_INTERNET_CONNECTION_TEXT_LOCATION_SCANNER_TEXT")) return;
    // Makes the answer to any earlier search stale. This comes after the connection check, so a
    // start refused there leaves a running search valid.
    ++searches;
    ClearContentList();
    UI().archiveGUI->SetNoEntryNote(true);

    if (!geoService->IsDeviceEnabled()) {
        HandleLocationError(LocationsError::GPS_NOT_ENABLED);
        // Ends an earlier poll, so that repeated starts do not leave several polls that would each
        // begin a search.
        StopRoutine(gpsPoll);
        gpsPoll = StartRoutine(coWaitforGPS());
        return;
    }
    waiting = UI().busyPanel->Hold(BlendMode::INSTANT);
    waiting.SetInfo("Determining current location...");
    StopRoutine(coWaitForLocation);
    coWaitForLocation = StartRoutine(CoWaitForLocation(kMaxWaitSeconds));
}

void LocationScanner::StopScanning() {
    // The download runs detached rather than under a stored routine id, so the counter is what
    // invalidates its answer.
    ++searches;
    StopAllRoutines();
    geoService->StopScanning();
    // The exchange leaves an empty hold in the member, so the old one is not kept after it is
    // hidden.
    std::exchange(waiting, {}).Hide(BlendMode::INSTANT);
}

// Polls the service once a second until it leaves Initializing or the time is used up, then stops
// it and hides the panel on either outcome.
Task<> LocationScanner::CoWaitForLocation(int maxWaitTime) {
    geoService->StartScanning();
    int left = maxWaitTime;
    for (; left > 0 && geoService->Status() == LocationServiceStatus::Initializing; --left) {
        // The percentage is the time left, so it counts down: 25 of 50 seconds left shows 50 %.
        waiting.SetProgress(Engine::Current().culture().Grouped(100.0 * left / maxWaitTime, 0) + " %");
        co_await Seconds(1);
    }
    if (left < 1 || geoService->Status() == LocationServiceStatus::Failed) {
        HandleLocationError(LocationsError::TIME_OUT);
    } else {
        // Detached, so the location service and the busy panel are released below without waiting
        // for the download.
        HandleLocationReceived(geoService->Location()).Detach();
    }
    geoService->StopScanning();
    std::exchange(waiting, {}).Hide(BlendMode::INSTANT);
}

Task<> LocationScanner::coWaitforGPS() {
    while (!geoService->IsDeviceEnabled()) co_await NextFrame();
    // Before the search, whose own error must stay.
    UI().archiveGUI->HideErrorPanel();
    StartScanning();
}

void LocationScanner::HandleLocationError(LocationsError error) {
    UI().archiveGUI->ShowErrorPanel(error == LocationsError::TIME_OUT ? "LOCATION_CONNECTION_ERROR"
                                                                      : "LOCATION_GPS_ERROR");
}

Task<> LocationScanner::HandleLocationReceived(LocationInfo location) {
    // Copied before the first suspension. If this is search 3 and StopScanning raises the counter
    // to 4 during the download, the comparison fails and the entries are dropped.
    const std::uint64_t search = searches;
    helloARCore->ConnectionCheck(0, OnNoInternet(UI()), {}, {});
    const std::optional<ContentEntries> entries = co_await geoService->DownloadEntries(location);
    // A download without a result is treated like an empty one, which clears the list and shows
    // the no-entry note.
    if (search == searches) HandleContentEntriesReceived(entries.value_or(ContentEntries()));
}

void LocationScanner::HandleContentEntriesReceived(const ContentEntries& entries) {
    // Cleared again because the new items are added to whatever the list holds.
    ClearContentList();
    ArchiveGUI& screen = *UI().archiveGUI;
    const Handle self = this;
    for (const ContentEntryPtr& entry : entries) {
        screen.contentEntryListItemPrefab(*screen.contentList)
            .Init(
                entry, helloARCore->thumbnailGenerator, [self](auto& item) { self->PlayDirect(item); },
                [self](auto& item) { self->OnOpenCEContextMenu(item); })
            .Detach();
    }
    screen.SetNoEntryNote(entries.empty());
}

void LocationScanner::ClearContentList() {
    ClearList(*UI().archiveGUI->contentList);
}

UIController& LocationScanner::UI() const {
    return *helloARCore->uiController;
}

}  // namespace quor
