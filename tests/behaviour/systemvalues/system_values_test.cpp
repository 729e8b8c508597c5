/*
 * Reads system value modules through small one-module graphs against a simulated device and checks
 * that the outputs follow it. Start attaches a new graph whose module has the id "it", and Number
 * and Text pull from that id, so they read the kind that was started last.
 */
#include "backends/sensors/configured_compass.h"
#include "backends/sensors/configured_location_service.h"
#include "platform/core/date_time.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

class SystemValuesTest : public GraphTest {
protected:
    void Start(const std::string& kind) {
        Graph graph;
        graph.Add("SystemValues." + kind, "it");
        Attach(graph);
    }
    float Number(const std::string& output) { return Pull("it", output).As<float>(); }
    std::string Text(const std::string& output) { return Pull("it", output).As<std::string>().value(); }
};

TEST_F(SystemValuesTest, SensorsAreSwitchedOnAndStayOn) {
    device.Install<Compass>(std::make_unique<ConfiguredCompass>(270));
    for (const std::string kind : {"Compass", "GeoLocation"}) {
        // A fresh service is installed in each round, so the Compass round shows that the compass
        // too switches location on, without help from the GeoLocation round.
        auto& location =
            device.Install<LocationService>(std::make_unique<ConfiguredLocationService>("52.5,13"));
        Start(kind);
        if (kind == "Compass") EXPECT_EQ(Number("heading"), 270);
        if (kind != "Compass") EXPECT_EQ(Vector2(Number("latitude"), Number("longitude")), Vector2(52.5, 13));
        // Attaches a graph that reads no sensor; the service has to be running still after the
        // graph that started it was replaced.
        Start("Platform");
        EXPECT_EQ(location.Status(), LocationServiceStatus::Running);
    }
}

TEST_F(SystemValuesTest, EveryPullReadsTheDeviceAnew) {
    Start("DisplayInfo");
    // The screen changes after the graph is attached, so values stored at that moment would fail
    // here.
    device.screen = {800, 600, 96};
    EXPECT_EQ(Vector3(Number("screenwidth"), Number("screenheight"), Number("dpi")), Vector3(800, 600, 96));

    Start("AppInfo");
    EXPECT_EQ(Text("datapath"), dataFolder.Path());
    EXPECT_EQ(Text("version"), device.appVersion);

    Start("DeltaTime");
    engine.Step(0.25);
    EXPECT_EQ(Number("deltatime"), 0.25f);
}

TEST_F(SystemValuesTest, TheDateIsLocalAndWrittenInTheUsersCulture) {
    device.locale = "de-DE";
    Start("Date");
    const auto now = [&] { return engine.culture().DateAndTime(DateTime::Now().Local()); };
    // Numbers come out as float, while the date is put together from whole parts.
    const auto part = [&](const char* output) { return int(Number(output)); };
    std::string expected, whole, parts;
    do {  // again when the second has changed meanwhile
        // The time is taken before the pulls and compared again after them. Equal texts mean that
        // the second did not change in between, so the whole date and its parts belong to the same
        // moment.
        expected = now();
        whole = Text("date");
        parts = engine.culture().DateAndTime(
            {part("year"), part("month"), part("day"), part("hours"), part("minutes"), part("seconds")});
    } while (expected != now());
    EXPECT_EQ(whole, expected);
    EXPECT_EQ(parts, expected);
}

}  // namespace
}  // namespace quor::test
