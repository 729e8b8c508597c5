#pragma once

namespace quor {

struct LocationInfo {
    float latitude = 0;  // degrees
    float longitude = 0;

    bool operator==(const LocationInfo&) const = default;
};

enum class LocationServiceStatus { Stopped, Initializing, Running, Failed };

// Where the device is, and the user's permission to know it. Main thread only.
class LocationService {
public:
    virtual ~LocationService() = default;

    virtual bool HasFineLocationPermission() const = 0;
    // Asks the user; it does not wait for the answer.
    virtual void RequestFineLocationPermission() = 0;

    // Whether the user has the service switched on and has not refused it to this app.
    virtual bool IsEnabledByUser() const = 0;
    // Both in metres. Starting a service that is not enabled makes it fail.
    virtual void Start(float desiredAccuracy, float updateDistance) = 0;
    virtual void Stop() = 0;
    virtual LocationServiceStatus Status() const = 0;
    // The last position reported, which outlasts Stop; all zero before the first.
    virtual LocationInfo LastLocation() const = 0;
};

}  // namespace quor
