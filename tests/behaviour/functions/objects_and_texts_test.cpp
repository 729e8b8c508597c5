/*
 * Runs graph functions that compare, convert, print, join and query values, and checks their
 * results and their errors. Evaluate takes a function's type name, its operands in order and its
 * options, and leaves the module attached under the id "it", so that a later Pull can read another
 * of its outputs. Where operands must come over a wire or an option must be raw, a test builds a
 * Graph, attaches it and pulls by id. The fixture's root, sources, pulled and log carry the scene,
 * the inputs and the traces between these steps.
 */
#include "platform/core/errors.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/video_player.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

using namespace behaviour;
using FunctionsTest = GraphTest;

// Builds the colour from floats, so that a difference far smaller than one step of a byte reaches
// the comparison.
Value Exactly(Color color) {
    return std::make_shared<ColorString>(color);
}

// Wraps the object in a GameObjectReference, the other form beside a plain Handle in which a graph
// may hold an object.
Value Reference(GameObject& object) {
    return std::make_shared<GameObjectReference>(object);
}

TEST_F(FunctionsTest, ComparesColoursTextsMaterialsAndObjects) {
    GameObject& a = root.CreateChild("a");
    GameObject& doomed = root.CreateChild("doomed");
    // The handle is taken while the object lives and must later count as equal to no value at all,
    // which the last row checks.
    const Value destroyed = Handle(doomed);
    doomed.Destroy();
    Frames();
    const auto material = [] { return std::make_shared<MaterialReference>(std::make_shared<Material>()); };
    const auto unresolved = [](const char* name) { return std::make_shared<MaterialReference>(name); };

    // The RGB mode ignores alpha but tells 0 from 1e-6, while RGBALPHA includes alpha and lets
    // that difference pass. A missing text differs from an empty one. Two loaded materials are
    // different even when both are fresh, yet two unresolved references are equal although their
    // names are not.
    const std::tuple<std::string, std::string, Value, Value, bool> cases[] = {
        {"Color", "RGB", HtmlColor("#FF000080"), HtmlColor("#FF0000"), true},
        {"Color", "ALPHA", HtmlColor("#FF000080"), HtmlColor("#00FF0080"), true},
        {"Color", "RGBALPHA", HtmlColor("#FF000080"), HtmlColor("#FF0000"), false},
        {"Color", "RGB", Exactly({}), Exactly({1e-6f}), false},
        {"Color", "RGBALPHA", Exactly({}), Exactly({1e-6f}), true},
        {"String", "EQUALS", "a", "a", true},
        {"String", "EQUALS", "a", "A", false},
        {"String", "EQUALS", Value(), "", false},
        {"String", "EQUALS", Value(), Value(), true},
        {"Material", "EQUALS", material(), material(), false},
        {"Material", "EQUALS", unresolved("x"), unresolved("y"), true},
        {"GameObject", "EQUALS", Handle(a), Reference(a), true},
        {"GameObject", "EQUALS", Handle(a), Handle(root), false},
        {"GameObject", "EQUALS", Value(), destroyed, true},
    };
    int row = 0;
    for (const auto& [kind, mode, first, second, expected] : cases)
        EXPECT_EQ(Evaluate("Functions.Compare" + kind, {first, second}, {{"mode", mode}}).As<bool>(),
                  expected)
            << "row " << row++;
    EXPECT_THROW(Evaluate("Functions.CompareColor", {}), NullReferenceError);
    EXPECT_THROW(Evaluate("Functions.CompareMaterial", {}), NullReferenceError);
    // A number is a value of the wrong type and not a missing one, hence a cast error here and a
    // null error above.
    EXPECT_THROW(Evaluate("Functions.CompareGameObject", {1.f}), InvalidCastError);

    Graph graph;
    // The mode is looked up before the operands are read.
    graph.Add("Functions.CompareColor", "colours").Raw("mode", "99");
    graph.Add("Functions.CompareMaterial", "materials").Raw("mode", "99");
    sources["touched"] = Handle(a);
    graph.Add("Test.Source", "touched");
    // One object arrives as a handle over a wire and as a path in the input's own data; both must
    // resolve to the same object before they are compared.
    graph.Add("Functions.CompareGameObject", "same")
        .Wire("gameobjectA", "touched")
        .In("gameobjectB", ObjectAt("/a"));
    Attach(graph);
    EXPECT_THROW(Pull("colours"), KeyNotFoundError);
    EXPECT_THROW(Pull("materials"), KeyNotFoundError);
    EXPECT_TRUE(Pull("same").As<bool>());
}

TEST_F(FunctionsTest, ConvertsBetweenNumbersVectorsAndColours) {
    EXPECT_EQ(Evaluate("Functions.NumbersToVector4", {1.f, 2.f, 3.f, 4.f}).As<Vector4>(),
              Vector4(1, 2, 3, 4));
    // The inputs are pulled in the order x, y, z, w; a change of that order would show to graphs
    // whose sources have side effects.
    EXPECT_EQ(pulled, (Strings{"x", "y", "z", "w"}));
    EXPECT_EQ(Evaluate("Functions.Vector3ToNumbers", {Vector3(5, 6, 7)}).As<float>(), 5);
    EXPECT_EQ(Pull("it", "z").As<float>(), 7);

    // Printing clamps each channel to 0 to 1 and scales it to a byte: 2 gives FF, -1 gives 00, and
    // 0.5 gives 127.5, which becomes 128 or 80. The colour itself keeps the unclamped numbers, as
    // the way back to a vector shows.
    const Value color = Evaluate("Functions.Vector4ToColor", {Vector4(2, -1, 0.5, 1)});
    EXPECT_EQ(color.As<ColorString>()->RGBAString(), "FF0080FF");
    // A channel that lies halfway between two bytes takes the even one.
    const Vector4 halves(0.5f / 255, 2.5f / 255, 3.5f / 255, 126.5f / 255);
    EXPECT_EQ(Evaluate("Functions.Vector4ToColor", {halves}).As<ColorString>()->RGBAString(), "0002047E");
    EXPECT_EQ(Evaluate("Functions.ColorToVector4", {color}).As<Vector4>(), Vector4(2, -1, 0.5, 1));
    EXPECT_THROW(Evaluate("Functions.ColorToVector4", {}), NullReferenceError);
    EXPECT_EQ(log.Entries(), Strings{"RGBA(2.000, -1.000, 0.500, 1.000)"});
}

TEST_F(FunctionsTest, TurnsAnyValueIntoText) {
    // A locale with a decimal comma shows which texts follow the device: single numbers do, while
    // the parts of a vector keep the point.
    device.locale = "de-DE";
    GameObject& screen = root.CreateChild("screen");
    const std::pair<Value, std::string> cases[] = {
        {0.1f, "0,1"},
        {12345678.f, "1,234568E+07"},
        {true, "True"},
        {"as it is", "as it is"},
        {Vector2(1.5, -2), "(1.5, -2.0)"},
        {HtmlColor("no colour"), "no colour"},
        {std::make_shared<MaterialReference>("paint"), "Quor.Behaviour.Variables.MaterialReference"},
        {Reference(screen), "screen (UnityEngine.GameObject)"},
        {Handle(screen.AddComponent<VideoPlayer>()), "screen (UnityEngine.Video.VideoPlayer)"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Evaluate("Functions.ToString", {value}).As<std::string>(), text);
    EXPECT_THROW(Evaluate("Functions.ToString", {}), NullReferenceError);
    // A path to an object is refused even though the object exists, unlike the reference to it in
    // the table.
    EXPECT_THROW(Evaluate("Functions.ToString", {ObjectAt("/screen")}), Error);
}

TEST_F(FunctionsTest, JoinsTextsWithinALimit) {
    EXPECT_EQ(Evaluate("Functions.StringConcatenate", {"a", "b"}).As<std::string>(), "ab");
    EXPECT_EQ(Evaluate("Functions.StringConcatenate", {}).As<std::string>(), "");
    // Two halves make 1,200,000 characters, which is over the limit, so the join must throw
    // instead of returning a shortened text.
    const std::string half(600'000, 'x');
    EXPECT_THROW(Evaluate("Functions.StringConcatenate", {half, half}), OutOfRangeError);
}

TEST_F(FunctionsTest, QueriesSceneObjects) {
    GameObject& parent = root.CreateChild("parent");
    // The parent's transform makes local and world answers differ: the child's x of 1 is scaled by
    // 3 and moved up by 5 to give (3, 5, 0), and its scale of 2 becomes 6.
    parent.transform().SetLocalPosition({0, 5, 0});
    parent.transform().SetLocalScale(Vector3(3));
    GameObject& child = parent.CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    child.transform().SetLocalScale(Vector3(2));
    // A turn of -90 degrees is read back as 270, so angles are expected in the range from 0 up to
    // 360.
    child.transform().SetLocalEulerAngles({0, -90, 0});
    child.AddComponent<MeshRenderer>();
    const Handle player = child.AddComponent<VideoPlayer>();
    // Switching off the parent disables the child too, but visibility looks at the object's
    // renderer: the child still counts as visible, and the parent, which has none, does not.
    parent.SetActive(false);
    const Value it = Reference(child);

    const std::tuple<std::string, std::string, Vector3> cases[] = {
        {"Position", "local", {1, 0, 0}},   {"Position", "world", {3, 5, 0}},
        {"Rotation", "local", {0, 270, 0}}, {"Scale", "local", Vector3(2)},
        {"Scale", "world", Vector3(6)},
    };
    for (const auto& [query, space, expected] : cases) {
        const Vector3 result =
            Evaluate("Functions.GetGameObject" + query, {it}, {{"space", space}}).As<Vector3>();
        EXPECT_LT(glm::distance(result, expected), 1e-3) << query << " " << space;
    }
    EXPECT_FALSE(Evaluate("Functions.GetEnabledState", {it}).As<bool>());
    EXPECT_TRUE(Evaluate("Functions.GetVisibility", {it}).As<bool>());
    EXPECT_FALSE(Evaluate("Functions.GetVisibility", {Reference(parent)}).As<bool>());
    EXPECT_EQ(Evaluate("Functions.GetGameObjectVideo", {it}).As<VideoPlayer>(), player);
    EXPECT_FALSE(Evaluate("Functions.GetGameObjectVideo", {Reference(parent)}));

    // A reference to a destroyed object throws and writes nothing to the file log, whereas a
    // missing operand gives a zero vector and one logged line.
    child.Destroy();
    Frames();
    EXPECT_THROW(Evaluate("Functions.GetGameObjectScale", {it}), Error);
    EXPECT_EQ(FileLog(), "");
    EXPECT_EQ(Evaluate("Functions.GetGameObjectScale", {}).As<Vector3>(), Vector3());
    EXPECT_EQ(
        FileLogCount("<color=red>Behavior of type Quor.Behaviour.Functions.GetGameObjectScale with id it "
                     "failed with msg:\nGameObject is null</color>"),
        1);
}

}  // namespace
}  // namespace quor::test
