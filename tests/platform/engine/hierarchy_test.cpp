/*
 * Checks the geometry that objects get from their place in the hierarchy: turning by Euler angles,
 * poses composed through parents, changes of parent, lookup by path and copying. Most tests build
 * a few objects, change one of them and read the world pose of another. The expected numbers fix
 * the conventions, such as the order of the axes, that other code relies on.
 */
#include "platform/core/errors.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "support/engine_test.h"
#include "support/vector_matchers.h"

namespace quor {
namespace {

using test::IsNear;
using HierarchyTest = test::EngineTest;

TEST(Geometry, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kUp, IsNear(0, 0, 1));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right; another order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(1, 0, 0));
    EXPECT_THAT(ToEuler(FromEuler({-30, 200, 45})), IsNear(330, 200, 45));
    // Looking straight down, y and z turn about the same axis, so only their difference is left:
    // 50 - 20 = 30, given as y.
    EXPECT_THAT(ToEuler(FromEuler({90, 50, 20})), IsNear(90, 30, 0));
    // A tiny negative angle stays as it is instead of jumping to almost 360; twice that is already
    // wrapped.
    EXPECT_THAT(ToEuler(FromEuler(Vector3(-0.003f))), IsNear(-0.003f, -0.003f, -0.003f));
    EXPECT_THAT(ToEuler(FromEuler(Vector3(-0.006f))), IsNear(359.994f, 359.994f, 359.994f));
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(0, 1, 0));
}

TEST_F(HierarchyTest, PosesFollowTheChainOfParents) {
    GameObject& parent = scene().CreateObject("parent");
    Transform& child = parent.CreateChild("child").transform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(0, 0, 1));
    parent.transform().SetLocalPosition({0, 5, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale(Vector3(2));
    // The child's offset of 1 is doubled by the scale, turned from forward to right and raised by
    // 5.
    EXPECT_THAT(child.Position(), IsNear(2, 5, 0));

    child.Translate({0, 0, 1});
    // Translate moves along the child's own axes by world units, so 1 becomes 0.5 under a parent
    // of scale 2.
    EXPECT_THAT(child.LocalPosition(), IsNear(0, 0, 1.5));
    child.LookAt({3, 6, -1});
    EXPECT_THAT(child.EulerAngles(), IsNear(315, 180, 0));

    // A scale of zero has no inverse, so no local position can give the one asked for; it must at
    // least stay finite.
    parent.transform().SetLocalScale({});
    child.SetPosition({1, 2, 3});
    EXPECT_TRUE(IsFinite(child.LocalPosition()));
}

TEST_F(HierarchyTest, ReparentingKeepsOnePoseAndRefusesCyclesAndAbysses) {
    GameObject &parent = scene().CreateObject("parent"), &object = scene().CreateObject("object");
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 4, 8});
    object.transform().SetLocalPosition({8, 0, 0});

    object.SetParent(&parent);
    EXPECT_THAT(object.transform().Position(), IsNear(8, 0, 0));
    EXPECT_THAT(object.transform().EulerAngles(), IsNear(0, 0, 0));
    EXPECT_THAT(object.transform().LossyScale(), IsNear(1, 1, 1));
    EXPECT_THROW(parent.SetParent(&object), Error);
    EXPECT_THROW(parent.SetParent(&parent), Error);
    object.SetParent(nullptr, Keep::LocalPose);
    // To stay at x = 8 under the turned parent, the local position became z = 8 / 8 = 1. Keeping
    // that local pose without the parent moves the object there.
    EXPECT_THAT(object.transform().Position(), IsNear(0, 0, 1));

    GameObject* deepest = &parent;
    // The parent counts as the first level, so the loop ends with the deepest object exactly at
    // the limit.
    for (int depth = 1; depth < GameObject::kMaxDepth; ++depth) deepest = &deepest->CreateChild("deeper");
    EXPECT_THROW(deepest->CreateChild("too deep"), Error);
    EXPECT_THROW(parent.SetParent(&object), Error);
    EXPECT_THROW(parent.Copy(&object), Error);
}

TEST_F(HierarchyTest, PathsFindActiveObjectsAmongNamesakes) {
    GameObject& top = scene().CreateObject("top");
    // The first arm has no hand, so the search must go on to the second one instead of giving up.
    top.CreateChild("arm");
    GameObject& hand = top.CreateChild("arm").CreateChild("hand");
    EXPECT_EQ(scene().Find("/top/arm/hand"), &hand);
    EXPECT_EQ(scene().Find("hand"), &hand);
    EXPECT_EQ(scene().Find("/hand"), nullptr);
    EXPECT_EQ(scene().Find("/top/ar"), nullptr);
    hand.Parent()->SetActive(false);
    EXPECT_EQ(scene().Find("/top/arm/hand"), nullptr);
    EXPECT_EQ(top.Find("arm/hand"), &hand);
}

TEST_F(HierarchyTest, ACopySharesAssetsAndHasBonesOfItsOwn) {
    GameObject& model = scene().CreateObject("model");
    auto& skin = model.AddComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = Mesh::Cube();
    skin.sharedMesh->boneIndices.resize(24);
    skin.sharedMesh->boneWeights.assign(24, {1, 0, 0, 0});
    skin.sharedMaterials = {std::make_shared<Material>()};
    skin.bones = {{model.CreateChild("bone")}};

    // The copy is put below its own original, so it must not take itself in: two objects become
    // four.
    GameObject& copy = model.Copy(&model);
    copy.Find("bone")->transform().SetLocalPosition({0, 3, 0});
    const auto& copiedSkin = *copy.GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(copy.name, "model(Clone)");
    EXPECT_EQ(scene().ObjectCount(), 4u);
    EXPECT_EQ(copiedSkin.sharedMaterials, skin.sharedMaterials);
    EXPECT_THAT(copiedSkin.WorldBounds().Center(), IsNear(0, 3, 0));
    EXPECT_THAT(skin.WorldBounds().Center(), IsNear(0, 0, 0));
}

}  // namespace
}  // namespace quor
