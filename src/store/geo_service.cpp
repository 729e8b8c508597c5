/*
 * Joins the device's location service with the store. The location methods look the service up on
 * each call and keep no state of their own; only DownloadEntries goes through the store and so
 * needs Initialize first.
 */
#include "store/geo_service.h"

#include "platform/engine/engine.h"
#include "store/asset_service.h"
#include "store/geo_extension.h"

namespace quor {
namespace {

LocationService& Service() {
    return Engine::Current().device.Get<LocationService>();
}

}  // namespace

bool GeoService::IsDeviceEnabled() const {
    return Service().IsEnabledByUser();
}

LocationServiceStatus GeoService::Status() const {
    return Service().Status();
}

LocationInfo GeoService::Location() const {
    return Service().LastLocation();
}

void GeoService::StartScanning() const {
    Service().Start(accuracy, distance);
}

void GeoService::StopScanning() const {
    Service().Stop();
}

float GeoService::RefreshProgress(LocationInfo scannedPosition) const {
    // With a range of 20, 5 metres give 0.25 and 30 give 1.5: the result is not capped at 1.
    return GeoExtension::Distance(scannedPosition, Location()) / refreshRange;
}

Task<std::optional<ContentEntries>> GeoService::DownloadEntries(LocationInfo position) const {
    co_return co_await Store().DownloadContentEntryByLocation(position.latitude, position.longitude,
                                                              downloadRange);
}

}  // namespace quor
