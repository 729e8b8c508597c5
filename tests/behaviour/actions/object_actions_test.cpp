/*
 * Checks the actions that show, clone, reparent, move and turn game objects. The fixture builds a
 * small tree, root over arm over hand, and the tests run an action on it and then read the scene
 * back: component states, parents or world poses. Most go through Do, which runs a single action;
 * the cloning test and the last one attach whole graphs, because they need triggers, variables or
 * a value that arrives frames later.
 */
#include "action_test.h"
#include "platform/engine/collider.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "support/vector_matchers.h"

namespace quor::test {
namespace {

class ObjectActionsTest : public ActionTest {
protected:
    // Gives the object both things that hiding switches, a drawn mesh and a collider, since
    // IsShown dereferences the two components without a check.
    static GameObject& Solid(GameObject& parent, std::string name) {
        GameObject& object = parent.CreateChild(std::move(name));
        AddMesh(object, Mesh::Cube(), nullptr);
        object.AddComponent<BoxCollider>();
        return object;
    }

    // Also expects collider and renderer to agree, so each call checks that hiding never switches
    // one without the other.
    static bool IsShown(const GameObject& object) {
        const bool drawn = object.GetComponent<Renderer>()->Enabled();
        EXPECT_EQ(object.GetComponent<Collider>()->Enabled(), drawn);
        return drawn;
    }

    // The order of these two matters: members are initialised as declared, and the hand is created
    // under the arm.
    GameObject& arm = Solid(root, "arm");
    GameObject& hand = Solid(arm, "hand");
};

TEST_F(ObjectActionsTest, HidingOneObjectReachesInactiveChildrenAndHidingAllDoesNot) {
    // An inactive hand is what tells the two kinds of hiding apart: HideAllGameObjects passes it
    // over, while HideGameObject on its parent reaches it.
    Do("DeactivateGameObject", {{"gameobject", Ref(hand)}});
    Do("HideAllGameObjects");
    EXPECT_FALSE(IsShown(arm));
    EXPECT_TRUE(IsShown(hand));

    Do("HideGameObject", {{"gameobject", Ref(arm)}});
    // One entry for the arm and one for the hand, although the arm was hidden already.
    EXPECT_EQ(log.Count("HideRecursively "), 2);
    Do("ShowAllGameObjects");
    Do("ActivateGameObject", {{"gameobject", Ref(hand)}});
    // The hand was inactive while everything was shown, so it comes back active but still hidden.
    EXPECT_TRUE(IsShown(arm) && hand.ActiveInHierarchy());
    EXPECT_FALSE(IsShown(hand));

    Do("ShowGameObject", {{"gameobject", Ref(arm)}});
    EXPECT_TRUE(IsShown(hand));
    EXPECT_TRUE(Do("ShowGameObject") && Reported("No GameObjectReference was provided"));
}

TEST_F(ObjectActionsTest, ACloneOfThePacksRootGoesIntoTheVariableAndRunsNoGraphs) {
    Graph graph;
    graph.Add("Test.Trigger", "go");
    // The variable starts out pointing at the arm, so finding the clone in it later proves that
    // the action wrote to it.
    graph.Variable("SceneObject", "copy", R"({"assetPath":"/arm"})");
    graph.Add("Actions.CloneGameObject", "it").After("go").In("object", ObjectAt("")).Wire("clone", "copy");
    graph.Add("Triggers.OnUpdateTrigger", "frame").In("gameobject", ObjectAt("/arm"));
    graph.Add("Test.Probe", "tick").After("frame");
    Attach(graph);
    Fire("go");
    Frames(3);

    const GameObject& copy = Pull("copy").As<behaviour::GameObjectReference>()->GetGameObject();
    EXPECT_EQ(copy.name, root.name + "(Clone)");
    EXPECT_TRUE(copy.Find("arm/hand"));
    // Three frames give three ticks, all from the original arm. A clone that ran the graph too
    // would add ticks of its own.
    EXPECT_EQ(performed.size(), 3u);
    EXPECT_FALSE(Do("CloneGameObject"));
}

TEST_F(ObjectActionsTest, SetParentKeepsTheWorldPoseAndRefusesACycle) {
    GameObject& shelf = root.CreateChild("shelf");
    shelf.transform().SetPosition({0, 10, 0});
    shelf.transform().SetLocalScale(Vector3(2));
    EXPECT_TRUE(Do("SetParent", {{"gameobject", Ref(arm)}, {"parent", Ref(shelf)}}));
    EXPECT_EQ(pulled, (Strings{"gameobject", "parent"}));
    // The arm stays at the world's origin. Seen from a shelf at height 10 with scale 2, that is (0
    // - 10) / 2 = -5.
    EXPECT_THAT(arm.transform().LocalPosition(), IsNear(0, -5, 0));

    // Neither the arm itself nor its own child may become its parent; both runs fail and the arm
    // stays on the shelf.
    for (GameObject* below : {&arm, &hand})
        EXPECT_FALSE(Do("SetParent", {{"gameobject", Ref(arm)}, {"parent", Ref(*below)}}));
    EXPECT_EQ(arm.Parent(), &shelf);
    // The parent was supplied but not pulled, so the action stops at the missing object before it
    // looks further.
    EXPECT_TRUE(Do("SetParent", {{"parent", Ref(arm)}}) && Reported("GameObject was null") && pulled.empty());
    EXPECT_TRUE(Do("SetParent", {{"gameobject", Ref(arm)}}) && Reported("Target GameObject was null"));
}

TEST_F(ObjectActionsTest, TransformActionsWorkInTheChosenSpace) {
    // The hand begins at (0, 5, 0), twice its size, and faces along the world's x axis.
    arm.transform().SetPosition({0, 5, 0});
    arm.transform().SetEulerAngles({0, 90, 0});
    struct Case {
        std::string action, input, space;
        Vector3 value, position, forward, scale;
    };
    // The arm is turned 90 degrees about y, so the hand's own z axis is the world's x. Moving it
    // locally by (0, 0, 1) therefore ends at (1, 5, 0), and its scale of 2 does not stretch the
    // step. SetRotation in local space adds 90 to the arm's 90, which faces backwards. SetScale
    // replaces the scale, while Scale multiplies it: 2 times (1, 3, 4) is (2, 6, 8).
    const Case cases[] = {
        {"Rotate", "rotation", "local", {90, 0, 0}, {0, 5, 0}, -kUp, {2, 2, 2}},
        {"Rotate", "rotation", "world", {0, 0, 90}, {0, 5, 0}, kUp, {2, 2, 2}},
        {"Translate", "offset", "local", {0, 0, 1}, {1, 5, 0}, kRight, {2, 2, 2}},
        {"Translate", "offset", "world", {0, 0, 1}, {0, 5, 1}, kRight, {2, 2, 2}},
        {"SetPosition", "position", "local", {0, 1, 1}, {1, 6, 0}, kRight, {2, 2, 2}},
        {"SetPosition", "position", "world", {0, 1, 1}, {0, 1, 1}, kRight, {2, 2, 2}},
        {"SetRotation", "rotation", "local", {0, 90, 0}, {0, 5, 0}, -kForward, {2, 2, 2}},
        {"SetRotation", "rotation", "world", {0, 0, 0}, {0, 5, 0}, kForward, {2, 2, 2}},
        {"SetScale", "scale", "world", {1, 3, 4}, {0, 5, 0}, kRight, {1, 3, 4}},
        {"Scale", "scale", "world", {1, 3, 4}, {0, 5, 0}, kRight, {2, 6, 8}},
    };
    Transform& pose = hand.transform();
    for (const auto& [action, input, space, value, position, forward, scale] : cases) {
        SCOPED_TRACE(action + " " + space);
        // Each case starts from the same pose, so none depends on the one before.
        pose.SetLocalPosition({});
        pose.SetLocalRotation({});
        pose.SetLocalScale(Vector3(2));
        EXPECT_TRUE(Do(action, {{"gameobject", Ref(hand)}, {input, value}}, {{"space", space}}));
        EXPECT_THAT(pose.Position() - position, IsNear(0, 0, 0));
        EXPECT_THAT(pose.Forward() - forward, IsNear(0, 0, 0));
        EXPECT_EQ(pose.LocalScale(), scale);
    }
}

TEST_F(ObjectActionsTest, LookAtTurnsTheChosenSideToThePoint) {
    const std::pair<std::string, Vector3> sides[] = {{"Front", kForward}, {"Back", -kForward},
                                                     {"Left", -kRight},   {"Right", kRight},
                                                     {"Top", kUp},        {"Bottom", -kUp}};
    for (const auto& [side, axis] : sides) {
        Do("LookAt", {{"gameobject", Ref(arm)}, {"targetcoordinates", Vector3(3, 0, 4)}}, {{"side", side}});
        // The point lies 5 away from the arm at the origin, so its direction is (3, 0, 4) / 5. The
        // arm keeps its rotation between sides, which shows that the result does not depend on
        // where it faced before.
        EXPECT_THAT(arm.transform().Rotation() * axis, IsNear(0.6, 0, 0.8)) << side;
        EXPECT_EQ(log.Entries().back(), side);
    }
}

TEST_F(ObjectActionsTest, AMissingObjectIsReportedAndALostOneFailsTheRun) {
    // The rotation is text, which would fail the run if it were read; the missing object is
    // reported first.
    EXPECT_TRUE(Do("Rotate", {{"rotation", "no vector"}}) && Reported("GameObject was null"));

    Graph graph;
    graph.Add("Test.Trigger", "go");
    // The rotation takes three frames to arrive, long enough to destroy the arm while the action
    // is waiting for it.
    graph.Add("Test.Source", "slow").In("frames", 3.f);
    graph.Add("Actions.Rotate", "it").After("go").In("gameobject", ObjectAt("/arm")).Wire("rotation", "slow");
    graph.Add("Test.Probe", "done").After("it");
    sources["slow"] = kUp;
    Attach(graph);
    Again();
    arm.Destroy();
    Frames(5);
    // Unlike an object that was not given, one that is lost on the way stops the chain before the
    // probe.
    EXPECT_EQ(performed, Strings());
    EXPECT_EQ(FileLogCount("GameObject Reference with path /arm was not preloaded"), 1);
}

}  // namespace
}  // namespace quor::test
