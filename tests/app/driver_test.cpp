#include <thread>

#include <gmock/gmock.h>

#include "drive/commands.h"
#include "platform/ar/ar_session.h"
#include "platform/core/completion.h"
#include "platform/core/files.h"
#include "platform/device/image_codec.h"
#include "platform/device/location_service.h"
#include "platform/device/real_clock.h"
#include "platform/engine/scene.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/rect_transform.h"
#include "playground.h"
#include "support/log_capture.h"
#include "support/screen/pictures.h"
#include "support/temp_folder.h"

namespace quor::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverTest : public testing::Test {
protected:
    DriverTest() { driver.patience = 120; }

    std::string Ask(const std::string& line) { return drive::Execute(driver, line); }
    void Do(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) ASSERT_EQ(Ask(line), R"({"ok":true})") << line;
    }
    void ExpectFailure(const std::string& line) {
        const double patience = std::exchange(driver.patience, 0.05);
        EXPECT_THAT(Ask(line), StartsWith(R"({"ok":false,"error":")")) << line;
        driver.patience = patience;
    }
    CanvasGroup& Group() { return *driver.scene().FindObjectOfType<CanvasGroup>(); }

    LogCapture log;
    TempFolder folder;
    drive::Driver driver{{.dataDir = folder / "data", .width = 400, .height = 600}, AddPlayground};
};

Task<> FadeIn(Handle<CanvasGroup> group) {
    for (int frame = 1; frame <= 30; ++frame) {
        group->SetAlpha(frame / 30.0f);
        co_await NextFrame();
    }
}

TEST_F(DriverTest, TapsWidgetsByTextAndNameAndTypes) {
    Do({"tap Open link", "tap linkButton", "tap field", "type Grüße  dir"});
    EXPECT_EQ(Ask("opened"), R"({"ok":true,"urls":["a \"link\"","a \"link\""]})");
    EXPECT_EQ(Ask("texts"),
              R"({"ok":true,"texts":["Open link","Grüße  dir","Row 0","Row 1","Row 2","Row 3"]})");
}

TEST_F(DriverTest, ChangesWhatTheCameraSeesAndWaitsForRecognition) {
    auto& session = driver.scene().CreateObject("session").AddComponent<ArSession>();
    DataSet markers;
    ASSERT_TRUE(markers.Load("demo/files/demo-markers.xml") &&
                session.objectTracker.ActivateDataSet(markers));
    session.StartCamera();
    Do({"until-log There is no camera", "camera demo/files/marker-orbit.jpg", "wait 0.02"});
    EXPECT_EQ(session.Trackables().at(1)->Status(), TrackableStatus::Tracked);
}

TEST_F(DriverTest, TapsAColliderOnlyWhereNoWidgetCoversIt) {
    Do({"tap cube", "until-log Tapped cube"});
    ExpectFailure("until-log Tapped cube");

    GameObject& cover = CreateRectChild(*driver.scene().Find("canvas"), "cover");
    cover.AddComponent<Image>();
    ExpectFailure("tap cube");
    ExpectFailure("tap Open link");
    RectTransform::Of(cover).SetAnchors({0, 0}, {0.52f, 1});
    Do({"tap cube", "until-log Tapped cube"});
}

TEST_F(DriverTest, ShowsAMaskedListThatAFingerDragsAndAFadedGroup) {
    Do({"touch 0 down 200 250", "wait 0.05", "touch 0 move 200 270", "wait 0.05", "touch 0 move 200 420",
        "wait 0.5", "touch 0 up 200 420", "until Row 5", "shot " + folder / "list.png"});
    EXPECT_FALSE(driver.Shows("Row 0"));
    const Bitmap list =
        driver.engine().device.Get<ImageCodec>().Decode(ReadFile(folder / "list.png").value());
    KeepPicture(list, "playground");
    EXPECT_TRUE(Shows(list, {100, 425}, {1, 0, 0, 1}));
    EXPECT_TRUE(Shows(list, {100, 435}, Color::Black())) << "above the list";
    EXPECT_TRUE(Shows(list, {100, 225}, Color::Black())) << "below the list";
    EXPECT_TRUE(Shows(list, {52, 428}, Color::Black())) << "its rounded corner";

    Group().SetAlpha(0.4f);
    EXPECT_TRUE(Shows(driver.Shot(), {70, 550}, {0.4f, 0.4f, 0.4f, 1}));
}

TEST_F(DriverTest, WaitsForFadesAndHoldsGameTimeForWorkers) {
    FadeIn(Group()).Detach();
    Do({"until Open"});
    EXPECT_EQ(Group().Alpha(), 1);

    const double before = driver.engine().Time().time;
    Task<> job = RunOnWorker([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    driver.RunUntil([&] { return job.IsDone(); }, "the job");
    const RealClock& clock = driver.engine().device.Get<RealClock>();
    const double realBefore = clock.SinceStart();
    Do({"wait 2"});
    EXPECT_NEAR(driver.engine().Time().time - before, 2, 0.5);
    EXPECT_NEAR(clock.SinceStart() - realBefore, 2, 1e-9) << "the real clock keeps to the fixed step";
}

TEST_F(DriverTest, FindsObjectsAndChangesTheDevice) {
    EXPECT_THAT(
        Ask("find cube"),
        StartsWith(R"({"ok":true,"position":[0,0,0],"euler":[0,0,0],"scale":[1,1,1],"screen":[200,99.9)"));
    EXPECT_THAT(Ask("find linkButton"), HasSubstr(R"("screen":[200,550])"));

    Do({"network mobile", "location -33.5,151.25", "pause", "until-log Paused: true", "resume",
        "until-log Paused: false"});
    EXPECT_EQ(driver.engine().device.network, NetworkReachability::ViaCarrierData);
    auto& location = driver.engine().device.Get<LocationService>();
    location.Start(1, 1);
    EXPECT_EQ(location.LastLocation(), (LocationInfo{-33.5f, 151.25f}));
}

TEST_F(DriverTest, AnswersWhatCannotBeDoneWithAnErrorAndGoesOn) {
    for (const char* line :
         {"dance", "wait", "wait -1", "wait 1 2", "wait 1e300", "until", "until Row 9", "tap nothing",
          "touch 0 press 1 1", "touch 0 down 1", "find nothing", "shot /no/such/folder.png", "network fast",
          "location here", "patience 0", "patience soon"})
        ExpectFailure(line);
    Do({"patience 0.5"});
    EXPECT_EQ(driver.patience, 0.5);
    Do({"wait 0.1", "back"});
    EXPECT_EQ(Ask("wait 1"), R"({"ok":false,"error":"The app has quit"})");
}

}  // namespace
}  // namespace quor::test
