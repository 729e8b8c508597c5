/*
 * Checks a location service that takes its permission, state and position from a text setting, and
 * that a change made after Stop leaves the last location as it was.
 */
#include "backends/sensors/configured_location_service.h"

#include <gtest/gtest.h>

#include "platform/core/errors.h"

namespace quor {
namespace {

using enum LocationServiceStatus;

TEST(ConfiguredLocationService, EverySettingGivesItsState) {
    const struct {
        const char* setting;
        bool permitted, enabled;
        LocationServiceStatus status;
    } cases[] = {{"48.1, 11.5", true, true, Running},
                 {"off", true, false, Failed},
                 {"denied", false, false, Failed},
                 {"searching", true, true, Initializing},
                 {"failing", true, true, Failed}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.setting);
        ConfiguredLocationService service(expected.setting);
        // The status is Stopped until Start, whatever the setting says, so this check must come
        // before the calls below.
        EXPECT_EQ(service.Status(), Stopped);
        service.RequestFineLocationPermission();
        service.Start(10, 10);
        EXPECT_EQ(service.HasFineLocationPermission(), expected.permitted);
        EXPECT_EQ(service.IsEnabledByUser(), expected.enabled);
        EXPECT_EQ(service.Status(), expected.status);
    }
}

TEST(ConfiguredLocationService, ReportsOnlyWhileRunningAndRefusesNonsense) {
    ConfiguredLocationService service("1,2");
    EXPECT_EQ(service.LastLocation(), LocationInfo{});
    service.Start(10, 10);
    service.Configure("-3.5,4");
    // Latitude ends at 90 and longitude at 180, so 91 and 181 fail. A refused setting must leave
    // the last good one in force, as the final check expects.
    for (const char* bad : {"12", "91,0", "0,181", "nan,0", "1,2,3", "here"}) {
        EXPECT_THROW(service.Configure(bad), Error) << bad;
    }
    service.Stop();
    // After Stop this setting is accepted without a throw, but LastLocation still gives -3.5, 4.
    service.Configure("5,6");
    EXPECT_EQ(service.LastLocation(), (LocationInfo{-3.5f, 4}));
}

}  // namespace
}  // namespace quor
