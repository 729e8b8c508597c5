/*
 * Plays two short clips on one object, a rise that ends and a turn that loops, and reads the pose
 * after a stretch of game time. Further checks cover a copied object and the sampling of a spline
 * track without any scene.
 */
#include "platform/engine/animation.h"

#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace quor {
namespace {

using test::IsNear;

class AnimationTest : public test::EngineTest {
protected:
    AnimationTest() {
        animation.targets = {object};
        const AnimationTrack rise{.times = {0, 1}, .values = {{0, 0, 0, 0}, {0, 2, 0, 0}}};
        // The second key is the quaternion of a quarter turn about y, since 0.7071068 is both the
        // sine and the cosine of 45 degrees.
        const AnimationTrack turn{.property = AnimationTrack::Property::Rotation,
                                  .times = {0, 1},
                                  .values = {{0, 0, 0, 1}, {0, 0.7071068f, 0, 0.7071068f}}};
        animation.states = {
            {std::make_shared<AnimationClip>(AnimationClip{"rise", {rise}})},
            {.clip = std::make_shared<AnimationClip>(AnimationClip{"turn", {turn}}), .loop = true}};
    }

    GameObject& object = scene().CreateObject("object");
    Animation& animation = object.AddComponent<Animation>();
};

TEST_F(AnimationTest, PlaysPausesSeeksAndEnds) {
    std::string ended;
    animation.finished.Add([&](const std::string& name) { ended += name; });
    animation.Play("rise");
    RunFor(0.25);
    EXPECT_THAT(object.transform().Position(), IsNear(0, 0.5, 0));

    AnimationState& rise = *animation.Find("rise");
    // At speed 0 the state still poses the object, so a time set by hand shows: 0.75 of the way to
    // 2 is 1.5.
    rise.speed = 0;
    rise.time = 0.75f;
    RunFor(1);
    EXPECT_THAT(object.transform().Position(), IsNear(0, 1.5, 0));
    rise.speed = 1;
    RunFor(1);
    EXPECT_THAT(object.transform().Position(), IsNear(0, 2, 0));
    EXPECT_EQ(ended, "rise");
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(AnimationTest, ALoopTakesOverAndACopyMovesItsOwnObjects) {
    animation.Play("rise");
    animation.Play("turn");
    GameObject& copy = object.Copy(nullptr);
    animation.Stop("turn");
    // Two and a half rounds of the one-second loop end halfway through the turn, at 45 degrees.
    RunFor(2.5);
    EXPECT_THAT(copy.transform().EulerAngles(), IsNear(0, 45, 0));
    EXPECT_THAT(copy.transform().Position(), IsNear(0, 0, 0));
    EXPECT_THAT(object.transform().EulerAngles(), IsNear(0, 0, 0));
}

TEST(AnimationTrack, ASplineFollowsItsTangents) {
    // Each key has three values: incoming tangent, value, outgoing tangent. Halfway through the 2
    // seconds the outgoing tangent weighs 0.125, so x is 0.125 * 2 * 4 = 1, while y is half of the
    // last value.
    const AnimationTrack track{.interpolation = AnimationTrack::Interpolation::CubicSpline,
                               .times = {0, 2},
                               .values = {{}, {}, {4, 0, 0, 0}, {}, {0, 1, 0, 0}, {}}};
    EXPECT_THAT(track.Sample(1), IsNear(1, 0.5, 0));
    EXPECT_THAT(track.Sample(9), IsNear(0, 1, 0));
}

}  // namespace
}  // namespace quor
