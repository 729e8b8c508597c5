#pragma once

#include <optional>

#include "platform/device/location_service.h"
#include "store/store_access.h"

namespace quor {

// The location scanner's view of the device's position and of the store.
class GeoService : public StoreAccess {
public:
    bool IsDeviceEnabled() const;
    LocationServiceStatus Status() const;
    bool IsRunning() const { return Status() == LocationServiceStatus::Running; }
    LocationInfo Location() const;
    void StartScanning() const;
    void StopScanning() const;

    // The way gone since that position; 1 means that it is time to search again.
    float RefreshProgress(LocationInfo scannedPosition) const;
    // The entries within `downloadRange`; nothing when the CMS gave no list.
    Task<std::optional<ContentEntries>> DownloadEntries(LocationInfo position) const;

    // All in metres.
    float accuracy = 0.1f;
    float distance = 1;  // between two location updates
    float refreshRange = 20;
    float downloadRange = 100;
};

}  // namespace quor
