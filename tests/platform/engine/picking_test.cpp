/*
 * Checks the way from a finger on the screen to the object under it: the camera's conversions
 * between pixels and the world, the ray that looks for a collider, and the touches handed out
 * frame by frame. The cameras, boxes and touches are placed so that the expected values can be
 * worked out by hand.
 */
#include <cmath>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace quor {
namespace {

using test::IsNear;

class PickingTest : public test::EngineTest {
protected:
    GameObject& At(Vector3 position, std::shared_ptr<Mesh> mesh) {
        GameObject& object = scene().CreateObject("thing");
        object.transform().SetPosition(position);
        AddMesh(object, std::move(mesh), nullptr);
        return object;
    }
    Collider* Hit(Vector3 origin = {}) {
        const auto hit = Raycast(scene(), {origin, kForward});
        return hit ? hit->collider : nullptr;
    }
};

TEST_F(PickingTest, ScreenPointsAndRaysAgreeWithTheProjection) {
    auto& camera = scene().CreateObject("camera").AddComponent<Camera>();
    camera.fieldOfView = 90;
    camera.transform().SetPosition({-2, 0, 0});
    camera.transform().SetEulerAngles({0, 90, 0});
    // Seen from the camera, which looks along +x, this is 2 ahead, 1 up and 0.5 to the right. At
    // 90 degrees the view reaches 2 up and 1.125 sideways there, so y is 480 + 480 / 2 = 720 and x
    // is 270 + 270 * 0.5 / 1.125 = 390.
    const Vector3 point{0, 1, -0.5f};

    EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear(390, 720, 2));
    EXPECT_THAT(camera.ScreenToWorldPoint({390, 720, 2}), IsNear(0, 1, -0.5));
    EXPECT_THAT(camera.ScreenPointToRay({270, 960}).direction, IsNear(M_SQRT1_2, M_SQRT1_2, 0));
    const Vector4 clip = camera.Projection() * camera.WorldToView() * Vector4(point, 1);
    EXPECT_THAT(Vector3(Vector2(clip) / clip.w, 0), IsNear(120.0 / 270, 0.5, 0));
}

TEST_F(PickingTest, ARayFindsTheNearestLiveCollider) {
    auto& far = At({0, 0, 9}, nullptr).AddComponent<MeshCollider>(Mesh::Cube());
    auto& flat = At({0, 0, 4}, Mesh::Quad()).AddComponent<BoxCollider>();
    // The cube now reaches from z = 8 to 10 and 2 to either side. A ray at x = 0.6 passes the
    // quad, which ends at 0.5, and one at 2.1 passes both.
    far.transform().SetLocalScale({4, 4, 2});
    EXPECT_EQ(Hit(), &flat);
    EXPECT_NEAR(Raycast(scene(), {})->distance, 4, 1e-3);
    EXPECT_THAT(Raycast(scene(), {{0.6f, 0, 0}, kForward}).value().point, IsNear(0.6, 0, 8));
    EXPECT_EQ(Hit({2.1f, 0, 0}), nullptr);
    EXPECT_EQ(Hit({0, 0, 11}), nullptr);

    flat.SetEnabled(false);
    EXPECT_EQ(Hit(), &far);
    flat.SetEnabled(true);
    // A box that is flattened to a line or has no finite size can't be hit, and must not keep the
    // ray from the cube behind it.
    for (const float broken : {0.0f, NAN, INFINITY}) {
        flat.transform().SetLocalScale({1, broken, 1});
        EXPECT_EQ(Hit(), &far) << broken;
    }
    far.gameObject().hidden = true;
    EXPECT_EQ(Hit(), nullptr);
}

TEST_F(PickingTest, AQuickTouchIsSeenInEachOfItsPhases) {
    // This finger never began, so it must not appear as a touch.
    engine.input.QueueTouch(3, TouchPhase::Moved, {1, 1});
    engine.input.QueueTouch(0, TouchPhase::Began, {10, 10});
    engine.input.QueueTouch(0, TouchPhase::Moved, {20, 10});
    engine.input.QueueTouch(0, TouchPhase::Moved, {40, 10});
    engine.input.QueueTouch(0, TouchPhase::Ended, {40, 10});
    // All was queued before the first frame, yet the phases come one to a frame. The two moves are
    // merged into one, from 10 to 40.
    const std::pair<TouchPhase, float> expected[] = {
        {TouchPhase::Began, 0}, {TouchPhase::Moved, 30}, {TouchPhase::Ended, 0}};
    for (const auto& [phase, movement] : expected) {
        Frames();
        ASSERT_EQ(engine.input.Touches().size(), 1u);
        EXPECT_EQ(engine.input.Touches()[0].phase, phase);
        EXPECT_EQ(engine.input.Touches()[0].deltaPosition.x, movement);
    }
    Frames();
    EXPECT_TRUE(engine.input.Touches().empty());
}

}  // namespace
}  // namespace quor
