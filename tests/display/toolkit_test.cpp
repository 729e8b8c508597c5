/*
 * Checks the geometry helpers: a box around an object's meshes or colliders, colliders made from
 * marked meshes, reparenting tools and rectangle overlap. Scene tests build on one root object and
 * run a frame where a result is only updated or a removal only completed by then.
 */
#include "display/toolkit/calc_mesh_bounds.h"
#include "display/toolkit/tools_3d.h"
#include "platform/core/errors.h"
#include "platform/engine/collider.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace quor::test {
namespace {

class ToolkitTest : public EngineTest {
protected:
    static GameObject& AddCube(GameObject& parent, std::string name = "Cube") {
        return AddMesh(parent.CreateChild(std::move(name)), Mesh::Cube(), nullptr).gameObject();
    }

    GameObject& root = scene().CreateObject("Root");
};

TEST_F(ToolkitTest, TheBoxEnclosesLargeEnoughMeshesElseColliderPositions) {
    auto& box = root.AddComponent<CalcMeshBounds>();
    box.calculateEachFrame = box.drawBounds = true;
    root.transform().SetPosition({0.2f, 0, 0});
    // The colliders count by position only: points at (-1, 0, 0) and (1, 1, 0) give a box of 2 x 1
    // x 0, without their own size.
    for (const Vector3& position : {Vector3(-1, 0, 0), Vector3(1, 1, 0)})
        root.CreateChild("Collider").AddComponent<BoxCollider>().transform().SetPosition(position);
    Frames();
    EXPECT_THAT(Vector3(box.Width(), box.Height(), box.Depth()), IsNear(2, 1, 0));
    EXPECT_THAT(Vector3(box.LeftOffset(), box.RightOffset(), 0), IsNear(0.8f, 1.2f, 0));

    GameObject& cube = AddCube(root);
    cube.transform().SetLocalEulerAngles({0, 45, 0});
    Frames();
    // Once there is a mesh, the colliders no longer count. Turned by 45 degrees, the unit cube
    // reaches half its diagonal, 0.7071, from the root's x of 0.2.
    EXPECT_THAT(box.v3FrontTopLeft(), IsNear(0.2f - 0.7071f, 0.5f, -0.7071f));

    cube.transform().SetLocalScale({1, 0.005f, 1});
    root.AddComponent<MeshFilter>();
    Frames();
    // The flattened cube is too small to count and the new filter has no mesh, so this corner
    // falls on the root's position and not on the collider at (1, 1, 0).
    EXPECT_THAT(box.v3BackTopRight(), IsNear(0.2f, 0, 0));
    EXPECT_EQ(scene().Roots().size(), 1u) << "the lines last one frame";
}

TEST_F(ToolkitTest, MarkedDescendantsBecomeUnseenConvexColliders) {
    GameObject& plain = AddCube(root);
    GameObject& marked = AddCube(plain, "wall_COL");
    marked.GetComponent<MeshFilter>()->sharedMesh->subMeshes[0].clear();  // only a hull can be hit now
    Tools3D::addProperCollider(root);
    EXPECT_TRUE(plain.GetComponent<Renderer>()->Enabled());
    EXPECT_FALSE(marked.GetComponent<Renderer>()->Enabled());
    // The two points lie on different sides of either diagonal of the front face, so both of its
    // triangles are hit. From z = -2 to the face at -0.5 is 1.5.
    for (const Vector3& from : {Vector3(0.3f, 0.1f, -2), Vector3(-0.3f, -0.1f, -2)})
        EXPECT_NEAR(Require(Raycast(scene(), {from, kForward})).distance, 1.5, 1e-3);
}

TEST_F(ToolkitTest, MovesAndClearsParents) {
    const Handle child = AddCube(root);
    root.transform().SetLocalScale(Vector3(2));
    Tools3D::SetPositionWithoutMovingChildren(root, {1, 2, 3});
    EXPECT_THAT(root.transform().Position(), IsNear(1, 2, 3));
    // The child keeps its world position although its parent moved and is scaled by 2.
    EXPECT_THAT(child->transform().Position(), IsNear(0, 0, 0));
    // Clear() leaves the child counted until the frame ends, whereas ClearInEditor() takes it out
    // at once.
    EXPECT_EQ(Tools3D::Clear(root).ChildCount(), 1u);
    EXPECT_EQ(Tools3D::ClearInEditor(root).ChildCount(), 0u);
    Frames();
    EXPECT_FALSE(child);
}

TEST(Tools3D, IntersectsRectangles) {
    Rect area;
    EXPECT_TRUE(Tools3D::Intersects({{0, 0}, {2, 2}}, {{1, 1}, {2, 2}}, area));
    EXPECT_EQ(area, (Rect{{1, 1}, {1, 1}}));
    // Sharing only the edge x = 1 is no overlap, and the area left from the call before must be
    // reset.
    EXPECT_FALSE(Tools3D::Intersects({{0, 0}, {1, 1}}, {{1, 0}, {1, 1}}, area));
    EXPECT_EQ(area, Rect());
}

}  // namespace
}  // namespace quor::test
