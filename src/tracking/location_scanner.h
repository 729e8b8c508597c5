#pragma once

#include <cstdint>

#include "display/loaded_content_entry.h"
#include "platform/device/location_service.h"
#include "platform/engine/component.h"
#include "store/busy_indicator.h"
#include "ui/screens/forward.h"

namespace quor {

class GeoService;

enum class LocationsError { GPS_NOT_ENABLED, TIME_OUT };

// The location-scanner mode: lists the entries near the device on the archive screen, and hands the
// chosen one to the scene root. Its object also carries the GeoService.
class LocationScanner final : public Component {
public:
    void Init(HelloARCore& root);

    // While the location service is off it says so, and starts by itself once that is switched on.
    void StartScanning();
    // The answer to a search that is under way is dropped.
    void StopScanning();
    void ClearContentList();

    void OnOpenCEContextMenu(ContentEntryListItem& item);
    void PlayDirect(ContentEntryListItem& item);
    // These concern the item that was chosen last. When it is gone only Play answers, with a popup.
    void Details();
    void Play();

private:
    Task<> CoWaitForLocation(int maxWaitTime);
    Task<> coWaitforGPS();
    void HandleLocationError(LocationsError error);
    Task<> HandleLocationReceived(LocationInfo location);
    void HandleContentEntriesReceived(const ContentEntries& entries);

    ContentEntryPtr SelectedEntry() const;
    Task<> DownloadEntry(ContentEntryPtr entry);
    void LoadAsset(const ContentEntryPtr& entry);
    Task<> DownloadAsset(LoadedContentEntryPtr loaded);
    void Display(LoadedContentEntryPtr loaded);

    UIController& UI() const;

    Handle<HelloARCore> helloARCore;
    Handle<GeoService> geoService;
    Handle<ContentEntryListItem> selectedEntry;
    BusyHold waiting;  // of the wait for a location
    RoutineId coWaitForLocation = 0;
    RoutineId gpsPoll = 0;
    std::uint64_t searches = 0;  // tells an answer whether it is still wanted
};

}  // namespace quor
