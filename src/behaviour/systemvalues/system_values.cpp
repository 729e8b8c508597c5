#include "behaviour/systemvalues/system_values.h"

#include "behaviour/base_behaviour.h"
#include "behaviour/module_registry.h"
#include "platform/core/date_time.h"
#include "platform/device/compass.h"
#include "platform/device/location_service.h"
#include "platform/engine/engine.h"

namespace quor::behaviour {
namespace {

Device& ThisDevice() {
    return Engine::Current().device;
}

// Nothing stops it again, since other graphs and features may be using it too.
void StartLocationService() {
    constexpr float kAccuracyMetres = 10, kUpdateMetres = 10;
    ThisDevice().Get<LocationService>().Start(kAccuracyMetres, kUpdateMetres);
}

LocationInfo LastLocation() {
    return ThisDevice().Get<LocationService>().LastLocation();
}

CivilTime Now() {
    return DateTime::Now().Local();
}

class AppInfo final : public BaseBehaviour {
    Out<std::string> dataPath{this, "datapath", [] { return ThisDevice().persistentDataPath; }};
    Out<std::string> version{this, "version", [] { return ThisDevice().appVersion; }};
};

class CompassHeading final : public BaseBehaviour {
    void Start() override {
        StartLocationService();
        ThisDevice().Get<Compass>().Enable();
    }

    Out<float> heading{this, "heading", [] { return ThisDevice().Get<Compass>().TrueHeading(); }};
};

class Date final : public BaseBehaviour {
    Out<std::string> date{this, "date", [] { return Engine::Current().culture().DateAndTime(Now()); }};
    Out<float> year{this, "year", [] { return float(Now().year); }};
    Out<float> month{this, "month", [] { return float(Now().month); }};
    Out<float> day{this, "day", [] { return float(Now().day); }};
    Out<float> hours{this, "hours", [] { return float(Now().hour); }};
    Out<float> minutes{this, "minutes", [] { return float(Now().minute); }};
    Out<float> seconds{this, "seconds", [] { return float(Now().second); }};
};

class DeltaTime final : public BaseBehaviour {
    Out<float> deltaTime{this, "deltatime", [] { return Engine::Current().DeltaTime(); }};
};

class DisplayInfo final : public BaseBehaviour {
    Out<float> screenWidth{this, "screenwidth", [] { return float(ThisDevice().screen.width); }};
    Out<float> screenHeight{this, "screenheight", [] { return float(ThisDevice().screen.height); }};
    Out<float> dpi{this, "dpi", [] { return ThisDevice().screen.dpi; }};
};

class GeoLocation final : public BaseBehaviour {
    void Start() override { StartLocationService(); }

    Out<float> latitude{this, "latitude", [] { return LastLocation().latitude; }};
    Out<float> longitude{this, "longitude", [] { return LastLocation().longitude; }};
};

class Platform final : public BaseBehaviour {
    Out<std::string> platform{this, "platform", [] { return "Linux"; }};
};

}  // namespace

void RegisterSystemValues() {
    RegisterModule<AppInfo>("SystemValues.AppInfo");
    RegisterModule<CompassHeading>("SystemValues.Compass");
    RegisterModule<Date>("SystemValues.Date");
    RegisterModule<DeltaTime>("SystemValues.DeltaTime");
    RegisterModule<DisplayInfo>("SystemValues.DisplayInfo");
    RegisterModule<GeoLocation>("SystemValues.GeoLocation");
    RegisterModule<Platform>("SystemValues.Platform");
}

}  // namespace quor::behaviour
