#pragma once

#include <string_view>

#include "platform/device/location_service.h"

namespace quor {

// A location service that reports what the options say.
class ConfiguredLocationService final : public LocationService {
public:
    explicit ConfiguredLocationService(std::string_view setting = {}) { Configure(setting); }

    // Takes effect at once, also while the service runs. Throws Error for any other text than:
    //   "LAT,LON"    a position, in degrees
    //   "off" or ""  the user has the service switched off
    //   "denied"     the user refuses the permission
    //   "searching"  the service never gets a position
    //   "failing"    the service fails when it is started
    void Configure(std::string_view setting);

    bool HasFineLocationPermission() const override { return asked && condition != Condition::Denied; }
    void RequestFineLocationPermission() override { asked = true; }
    bool IsEnabledByUser() const override;
    void Start(float desiredAccuracy, float updateDistance) override;
    void Stop() override { started = false; }
    LocationServiceStatus Status() const override;
    LocationInfo LastLocation() const override { return reported; }

private:
    enum class Condition { Located, Off, Denied, Searching, Failing };

    void Report();

    Condition condition = Condition::Off;
    LocationInfo position;
    LocationInfo reported;
    bool asked = false;
    bool started = false;
};

}  // namespace quor
