/*
 * Drives the viewing camera, the turntable and two small rotation components through simulated
 * touches and stepped time. The fixture sends bounds to the host as a loaded model would and lets
 * the camera ease to its fit, after which tests compare the eye's pose or projected screen points.
 * Each finished fit or reset moves on to another preset view, so the number of fits run before a
 * check matters. Expected distances rest on the screen's shape and on the field of view that the
 * fixture sets.
 */
#include "display/game_object_extension.h"
#include "display/roaming/ar_view_touch_controller.h"
#include "display/roaming/rotator.h"
#include "display/roaming/turntable.h"
#include "display_test.h"
#include "platform/core/errors.h"
#include "platform/engine/camera.h"
#include "platform/engine/renderer.h"

namespace quor::test {
namespace {

// The default fit on the 540 x 960 screen at 60 degrees: two units across its width.
constexpr float kPortraitDistance = 2 / (0.5625f * 0.57735f);

class RoamingTest : public DisplayTest {
protected:
    // The expected distances use tan 30 degrees = 0.57735, half of this angle, so they change with
    // it.
    RoamingTest() { Camera::Main(scene())->fieldOfView = 60; }

    // The default box is 1 wide, 2 high and 0.5 deep around (0, 1, 0); its longest side sets the
    // expected distance.
    void Fit(Bounds bounds = {{-0.5f, 0, -0.25f}, {0.5f, 2, 0.25f}}) {
        host.getBoundsEvent(bounds);
        // Longer than the camera's ease, so the pose is final when this returns; a test that needs
        // a running reset must send the bounds itself.
        RunFor(1.1);
    }
    void Finger(TouchPhase phase, Vector2 point) {
        engine.input.QueueTouch(0, phase, point);
        Frames();
    }
    void Drag(Vector2 from, Vector2 to) {
        Finger(TouchPhase::Began, from);
        for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended}) Finger(phase, to);
    }
    // Queues the second finger without running a frame; Finger() then queues the first and runs
    // it, so both arrive together.
    void Fingers(TouchPhase phase, Vector2 first, Vector2 second) {
        engine.input.QueueTouch(1, phase, second);
        Finger(phase, first);
    }
    float Distance() const { return -Eye().LocalPosition().z; }
    // Sets the depth to 0 so that the result compares with plain pixel positions.
    Vector3 OnScreen(Vector3 point) const {
        return {Vector2(Camera::Main(scene())->WorldToScreenPoint(point)), 0};
    }
    // Whether all eight corners are in front of the camera and on the screen.
    bool IsInView(const Bounds& box) const {
        // Each bit of the index picks the maximum on one axis: corner 5, binary 101, is maximum x,
        // minimum y and maximum z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point = Camera::Main(scene())->WorldToScreenPoint(
                glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
            // The depth is tested as well because a point behind the camera can still project to
            // coordinates inside the screen.
            if (point.z <= 0 || glm::any(glm::lessThan(Vector2(point), Vector2(0))) ||
                glm::any(glm::greaterThan(Vector2(point), device.screen.Size())))
                return false;
        }
        return true;
    }
};

TEST_F(RoamingTest, AModelIsSeenWholeAndInTheMiddleFromEveryPresetOnEitherShapeOfScreen) {
    PutModel("cube", CubeBundle("0,0.5,0"));
    PutModel("aside", CubeBundle("4,0.5,3"));
    // Both models are shown on both shapes, so the fit has to work from the narrower side and for
    // content that lies away from the origin.
    for (const auto& [width, height] : {std::pair{540, 960}, {960, 540}}) {
        device.screen = {.width = width, .height = height};
        for (const std::string id : {"cube", "aside"}) {
            const std::string where = fmt::format("{} on {} x {}", id, width, height);
            Show(id);
            const Bounds cube =
                Require(Packs().at(0)->Find("Model/Cube")->GetComponent<Renderer>()).WorldBounds();
            Shot(fmt::format("framed-{}-{}x{}", id, width, height));
            for (int preset = 0; preset < 6; ++preset) {
                EXPECT_TRUE(IsInView(display.CurrentBounds())) << where << ", preset " << preset;
                EXPECT_TRUE(IsInView(cube)) << where << ", preset " << preset;
                EXPECT_THAT(OnScreen(display.CurrentBounds().Center()), IsNear(width / 2, height / 2, 0))
                    << where << ", preset " << preset;
                // The view is checked before each reset, so the first round sees the fit made by
                // Show() and the other five the presets that follow.
                viewer.roamview.ResetCamera();
                RunFor(1.1);
            }
        }
    }
}

TEST_F(RoamingTest, EachFinishedFitEasesToTheNextPresetView) {
    // On a landscape screen the height is the narrower side, so the fit is that of the height.
    device.screen = {.width = 960, .height = 540};
    // Six presets and then the first again, to show that the order wraps. The first looks down 20
    // degrees: sin 20 is 0.342 and cos 20 is 0.9397.
    const Vector3 forwards[] = {{0, -0.342f, 0.9397f}, kForward, kRight, -kForward, -kRight, -kUp,
                                {0, -0.342f, 0.9397f}};
    for (const Vector3& forward : forwards) {
        viewer.roamview.ResetCamera();  // replaced before it ends, so it does not count
        RunFor(0.5);
        Fit();
        EXPECT_THAT(Eye().Forward(), IsNear(forward.x, forward.y, forward.z));
        // 3.4641 is 2 / tan 30 degrees. Going that far along the view direction must end at the
        // centre of the default box.
        EXPECT_THAT(Eye().Position() + forward * 3.4641f, IsNear(0, 1, 0));
    }
}

TEST_F(RoamingTest, OneFingerOrbitsButNotDuringAReset) {
    host.getBoundsEvent({{}, Vector3(1)});
    RunFor(0.9);
    // The reset is still running after 0.9 seconds, so this drag must leave no trace in the angles
    // checked below.
    Drag({100, 400}, {370, 400});
    RunFor(0.2);
    EXPECT_THAT(Eye().EulerAngles(), IsNear(20, 0, 0));
    // 90 pixels to the right turn the view by 30 degrees and 30 pixels down tilt it by 10, from 20
    // to 30: a third of a degree per pixel.
    Drag({100, 400}, {190, 370});
    EXPECT_THAT(Eye().EulerAngles(), IsNear(30, 30, 0));

    // A reset that was cut off must not leave the camera deaf.
    viewer.roamview.ResetCamera();
    // Deactivating the object cuts the reset off midway, so the flag has to be cleared by
    // something other than its normal end.
    viewer.camera.gameObject().SetActive(false);
    viewer.camera.gameObject().SetActive(true);
    EXPECT_FALSE(viewer.camera.IsResetting());
}

TEST_F(RoamingTest, APinchZoomsByAShareOfTheDistanceWithinLimits) {
    Fit();
    Fingers(TouchPhase::Began, {200, 400}, {300, 400});
    Fingers(TouchPhase::Moved, {191, 400}, {309, 400});
    Fingers(TouchPhase::Moved, {190, 400}, {310, 400});
    EXPECT_NEAR(Distance(), kPortraitDistance, 1e-3) << "the pinch only begins here";
    Fingers(TouchPhase::Moved, {181, 400}, {319, 400});
    // The fingers go from 120 to 138 pixels apart. These 18 pixels shorten the distance by 0.18 /
    // 1.125 = 16 percent.
    EXPECT_NEAR(Distance(), kPortraitDistance * (1 - 0.18 / 1.125), 1e-3);
    Fingers(TouchPhase::Moved, {100, 400}, {400, 400});
    // Another 162 pixels at that rate would take away more than the whole distance, so the near
    // limit has to hold.
    EXPECT_GT(Distance(), 0);

    for (int i = 0; i < 10; ++i) viewer.camera.HandleMouse({.scroll = -1});
    EXPECT_EQ(Distance(), 100);
}

TEST_F(RoamingTest, TheContentFollowsTwoFingersThatPan) {
    Fit();
    Fingers(TouchPhase::Began, {200, 400}, {300, 400});
    Fingers(TouchPhase::Moved, {212, 400}, {312, 400});
    Fingers(TouchPhase::Moved, {262, 430}, {362, 430});
    // Only the second move counts: the centre goes from (270, 480) by (50, 30) to (320, 510),
    // while the first 12 pixels merely begin the pan.
    EXPECT_LT(glm::distance(OnScreen({0, 1, 0}), Vector3(320, 510, 0)), 0.1f);

    engine.input.QueueTouch(1, TouchPhase::Ended, {362, 430});
    Frames();
    Finger(TouchPhase::Moved, {100, 100});
    EXPECT_THAT(Eye().EulerAngles(), IsNear(20, 0, 0)) << "the finger that is left does not orbit";
}

TEST_F(RoamingTest, ADraggedObjectSwingsBackTheShortWay) {
    GameObject& object = scene().CreateObject("Content");
    object.AddComponent<ARViewTouchController>();
    Finger(TouchPhase::Began, {100, 400});
    Finger(TouchPhase::Moved, {112, 400});
    // 12 pixels to the right turn the object by -10 degrees, which reads as 350.
    EXPECT_THAT(object.transform().LocalEulerAngles(), IsNear(0, 350, 0));
    Finger(TouchPhase::Ended, {112, 400});
    Frames(11);
    // About halfway back it stands at 355, on its way up to 360; the long way round would pass
    // through 175.
    EXPECT_NEAR(object.transform().LocalEulerAngles().y, 355, 0.1);
    Frames(13);
    EXPECT_THAT(object.transform().Forward(), IsNear(0, 0, 1));
}

TEST_F(RoamingTest, TheTurntableFitsUnderTheContentOnceInitialised) {
    const Bounds content = Bounds::Around({0, 1, 0}, {2, 1, 1});
    Transform& disc = viewer.turntable.transform();
    Fit(content);
    // Before Init() the turntable does not react to the host's bounds.
    EXPECT_THAT(disc.LocalScale(), IsNear(1, 1, 1));

    viewer.turntable.Init(host);
    display.transform().SetLocalScale(Vector3(4));
    Fit(content);
    // The display is scaled by 4, yet the disc measures 2 in world units, as wide as the content.
    EXPECT_THAT(disc.LossyScale(), IsNear(2, 2, 2));
    // The content's underside is at 1 - 0.5 = 0.5, and the disc sits 0.025 below it.
    EXPECT_THAT(disc.Position(), IsNear(0, 0.475f, 0));
    // A disc of world width 2 has radius 1, so x = 0.9 lies on it and x = 1.1 beside it, and the
    // two colours must differ.
    EXPECT_FALSE(
        Shows(Shot(), OnScreen({0.9f, 0.475f, 0}), PixelAt(Shot(), OnScreen({1.1f, 0.475f, 0})), 0.02f));
    Fit(Bounds::Around({3, 1, -2}, {1, 1, 2}));
    EXPECT_THAT(disc.Position(), IsNear(3, 0.475f, -2)) << "under the content, where the camera looks";
    // The disc adds nothing to the bounds below the spawn parent, so it cannot influence a fit.
    EXPECT_EQ(GameObjectExtension::GetBoundsFiltered(*display.assetBundleSpawnParent), Bounds());
}

TEST_F(RoamingTest, ARotatorMakesHalfATurnASecond) {
    GameObject& object = scene().CreateObject("Wheel");
    object.AddComponent<Rotator>();
    Frames(30);
    // 30 frames are half a second, hence a quarter turn about z, which carries the right axis onto
    // the up axis.
    EXPECT_THAT(object.transform().Right(), IsNear(0, 1, 0));
}

}  // namespace
}  // namespace quor::test
