/*
 * Builds each behaviour module by its registered name, writes its sockets as one line of text and
 * compares that line with a table. SocketsOf does the lookup, the construction and the formatting,
 * and the three tests differ just in the names they put together and the text they expect. No
 * graph is attached and no module runs here, so a failure points at a socket declaration or at the
 * type registry. Adding, renaming, retyping or reordering a socket of a listed module changes its
 * line and fails its row.
 */
#include "behaviour/base_behaviour.h"
#include "behaviour/workflow_behaviour.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

using namespace behaviour;
using SocketsTest = GraphTest;

// As "id:Type id:Type& > id:Type | trigger", with the types' short names, "&" for a socket that is by
// reference and the output triggers of a module that has them.
std::string SocketsOf(const std::string& name) {
    // The tables leave out the common prefix, so "Functions.Not" is looked up as
    // "Quor.Behaviour.Functions.Not".
    const Type type = json::FindType("Quor.Behaviour." + name);
    // An unknown name becomes ordinary text instead of an exception, so the comparison fails for
    // that row and the loops go on to the rows after it.
    if (!type) return "not registered";
    // The reference taken on the next line points into the object held here, so it has to stay
    // alive until the text is complete.
    const auto made = Require(type->make)();
    // A cast to a reference throws std::bad_cast when the registered type is not a BaseBehaviour,
    // so a wrong registration ends the test instead of giving an empty line.
    const auto& module = dynamic_cast<const BaseBehaviour&>(*made);
    const auto text = [](std::string_view id, Type type, bool byReference) {
        // Keeps what follows the last dot: "System.Single" gives "Single". For a name without a
        // dot, rfind returns npos, and npos + 1 wraps to 0, so the whole name stays.
        return std::string(id) + ":" + type->name.substr(type->name.rfind('.') + 1) +
               (byReference ? "&" : "");
    };
    // Inputs carry a space behind them and outputs a space in front, so either side may be empty
    // without stray blanks: no inputs gives "> number:Single", no outputs gives "in:Single >", and
    // neither gives ">".
    std::string all;
    for (const InValue& socket : *module.input)
        all += text(socket.inputID, socket.valueType, socket.byReference) + " ";
    all += ">";
    for (const OutValue& socket : *module.output)
        all += " " + text(socket.outputID, socket.valueType, socket.byReference);
    // The bar depends on the class and not on the number of triggers. A row without a bar
    // therefore also says that the module is no WorkflowBehaviour, as with
    // IO.TriggerBehaviourOutput, whose row is just ">".
    if (const auto* workflow = dynamic_cast<const WorkflowBehaviour*>(&module)) {
        all += " |";
        // Triggers are listed in declaration order too, so "first second" and "false true" in the
        // tables fix the order as well as the ids.
        for (const OutTrigger& trigger : workflow->triggerOutputs) all += " " + trigger.triggerOutputID;
    }
    return all;
}

// Stored graphs rely on the ids, and on the order too, since their sockets are merged by position.
TEST_F(SocketsTest, AreWhatStoredGraphsExpect) {
    // Ids differ between modules that otherwise look alike, such as "result" for BooleanOperation
    // but "bool" for the Compare modules, or "gameobjectA" beside "gameObject". They have to be
    // kept exactly as they stand, since the comparison is case-sensitive.
    const std::pair<std::string, std::string> modules[] = {
        {"Functions.NumberOperation", "valueA:Single valueB:Single > number:Single"},
        {"Functions.Vector2Operation", "valueA:Vector2 valueB:Vector2 > vector2:Vector2"},
        {"Functions.Vector3Operation", "valueA:Vector3 valueB:Vector3 > vector3:Vector3"},
        {"Functions.Vector4Operation", "valueA:Vector4 valueB:Vector4 > vector4:Vector4"},
        {"Functions.BooleanOperation", "valueA:Boolean valueB:Boolean > result:Boolean"},
        {"Functions.Not", "in:Boolean > result:Boolean"},
        {"Functions.Math", "value:Single > result:Single"},
        {"Functions.GetRandomNumber", "min:Single max:Single > value:Single"},
        {"Functions.LerpNumber", "start:Single end:Single time:Single > result:Single"},
        {"Functions.LerpVector2", "start:Vector2 end:Vector2 time:Single > result:Vector2"},
        {"Functions.LerpVector3", "start:Vector3 end:Vector3 time:Single > result:Vector3"},
        {"Functions.LerpVector4", "start:Vector4 end:Vector4 time:Single > result:Vector4"},
        {"Functions.CompareNumber", "valueA:Single valueB:Single > bool:Boolean"},
        {"Functions.CompareVector2", "valueA:Vector2 valueB:Vector2 > bool:Boolean"},
        {"Functions.CompareVector3", "valueA:Vector3 valueB:Vector3 > bool:Boolean"},
        {"Functions.CompareVector4", "valueA:Vector4 valueB:Vector4 > bool:Boolean"},
        {"Functions.CompareString", "valueA:String valueB:String > bool:Boolean"},
        {"Functions.CompareColor", "colorA:ColorString colorB:ColorString > bool:Boolean"},
        {"Functions.CompareGameObject", "gameobjectA:GameObject gameobjectB:GameObject > bool:Boolean"},
        {"Functions.CompareMaterial",
         "materialA:MaterialReference materialB:MaterialReference > bool:Boolean"},
        {"Functions.NumbersToVector2", "x:Single y:Single > vector2:Vector2"},
        {"Functions.NumbersToVector3", "x:Single y:Single z:Single > vector3:Vector3"},
        {"Functions.NumbersToVector4", "x:Single y:Single z:Single w:Single > vector4:Vector4"},
        {"Functions.Vector2ToNumbers", "vector2:Vector2 > x:Single y:Single"},
        {"Functions.Vector3ToNumbers", "vector3:Vector3 > x:Single y:Single z:Single"},
        {"Functions.Vector4ToNumbers", "vector4:Vector4 > x:Single y:Single z:Single w:Single"},
        {"Functions.ColorToVector4", "color:ColorString > vector4:Vector4"},
        {"Functions.Vector4ToColor", "vector4:Vector4 > color:ColorString"},
        {"Functions.ToString", "any:Object > string:String"},
        {"Functions.StringConcatenate", "valueA:String valueB:String > result:String"},
        {"Functions.GetDistance2D", "positionA:Vector2 positionB:Vector2 > distance:Single"},
        {"Functions.GetDistance3D", "positionA:Vector3 positionB:Vector3 > distance:Single"},
        {"Functions.GetEnabledState", "gameObject:GameObjectReference > enabledState:Boolean"},
        {"Functions.GetVisibility", "gameObject:GameObjectReference > visibility:Boolean"},
        {"Functions.GetGameObjectPosition", "gameObject:GameObjectReference > position:Vector3"},
        {"Functions.GetGameObjectRotation", "gameObject:GameObjectReference > rotation:Vector3"},
        {"Functions.GetGameObjectScale", "gameObject:GameObjectReference > scale:Vector3"},
        {"Functions.GetGameObjectVideo", "gameObject:GameObjectReference > video:VideoPlayer"},
        {"Actions.Sequence", "> | first second"},
        {"Actions.Wait", "value:Single > | onwaited"},
        {"Actions.BoolCheck", "bool:Boolean > | false true"},
        {"Triggers.OnMessageReceived", "message:String > | action"},
        {"IO.TriggerBehaviourInput", "> | trigger"},
        {"IO.TriggerBehaviourOutput", ">"},
    };
    // EXPECT_EQ does not stop the test, so one run reports all the rows that differ, each with its
    // module name.
    for (const auto& [name, sockets] : modules) EXPECT_EQ(SocketsOf(name), sockets) << name;

    // Each row holds the part of the module name, the id of the value that the Input module gives
    // out, and the short type name. The id cannot be derived from the type: "color" goes with
    // ColorString and "number" with Single.
    const std::tuple<std::string, std::string, std::string> ioKinds[] = {
        {"Boolean", "boolean", "Boolean"},
        {"Color", "color", "ColorString"},
        {"GameObject", "gameobject", "GameObjectReference"},
        {"Number", "number", "Single"},
        {"String", "string", "String"},
        {"Vector2", "vector2", "Vector2"},
        {"Vector3", "vector3", "Vector3"},
        {"Vector4", "vector4", "Vector4"},
    };
    // The directions look reversed because they are seen from inside a definition. An Input module
    // hands a value to the graph around it and so has an output socket, while an Output module
    // takes one through "in". For "Number" the two lines are "> number:Single" and "in:Single >".
    for (const auto& [kind, id, type] : ioKinds) {
        EXPECT_EQ(SocketsOf("IO." + kind + "BehaviourInput"), "> " + id + ":" + type) << kind;
        EXPECT_EQ(SocketsOf("IO." + kind + "BehaviourOutput"), "in:" + type + " >") << kind;
    }
}

// Checks that the value and the reference of a setter have the same type and that the reference
// alone is marked as by reference. If that mark were lost, the "&" would be missing from the line
// and the row would fail.
TEST_F(SocketsTest, EachSetterWritesThroughItsOwnReference) {
    const std::tuple<std::string, std::string, std::string> setters[] = {
        {"SetAssetPack", "assetpackreference", "AssetPackReference"},
        {"SetAudio", "audioreference", "AudioReference"},
        {"SetBool", "boolreference", "Boolean"},
        {"SetColor", "colorreference", "ColorString"},
        {"SetGameObject", "gameobjectreference", "GameObjectReference"},
        {"SetMaterial", "materialreference", "MaterialReference"},
        {"SetNumber", "numberreference", "Single"},
        {"SetString", "stringreference", "String"},
        {"SetTexture", "texturereference", "TextureReference"},
        {"SetVector2", "vector2reference", "Vector2"},
        {"SetVector3", "vector3reference", "Vector3"},
        {"SetVector4", "vector4reference", "Vector4"},
        {"SetVideo", "videoreference", "VideoReference"},
    };
    for (const auto& [name, reference, type] : setters) {
        // For SetNumber this makes "value:Single numberreference:Single& > | action". The value
        // comes first, and the empty space between ">" and "|" means that a setter has no value
        // output.
        EXPECT_EQ(SocketsOf("Actions." + name),
                  "value:" + type + " " + reference + ":" + type + "& > | action")
            << name;
    }
}

// Derives the lines of seven modules from each kind of list, so a new kind needs one row here and
// all seven modules registered under its name.
TEST_F(SocketsTest, EveryKindOfListHasItsHolderReadAndActions) {
    // The second column is the type of one element, which may differ from the type that the setter
    // of the same kind uses: Audio lists hold AudioSource while SetAudio takes AudioReference, and
    // Video lists hold GameObjectReference while SetVideo takes VideoReference.
    const std::pair<std::string, std::string> kinds[] = {
        {"Animation", "String"},
        {"AssetPack", "AssetPackReference"},
        {"Audio", "AudioSource"},
        {"Boolean", "Boolean"},
        {"Color", "ColorString"},
        {"GameObject", "GameObjectReference"},
        {"Material", "MaterialReference"},
        {"Number", "Single"},
        {"String", "String"},
        {"Texture", "TextureReference"},
        {"Vector2", "Vector2"},
        {"Vector3", "Vector3"},
        {"Vector4", "Vector4"},
        {"Video", "GameObjectReference"},
    };
    for (const auto& [kind, element] : kinds) {
        // The comparisons below don't print the kind themselves; this adds it to any failure
        // within the same round of the loop.
        SCOPED_TRACE(kind);
        // For "Number" these are "list:ListNumber" and "value:Single". The same pieces serve as
        // inputs and as outputs because SocketsOf writes both sides alike.
        const std::string list = "list:List" + kind, value = "value:" + element;
        EXPECT_EQ(SocketsOf("Lists.ListContainer" + kind), "> " + list + " count:Single");
        EXPECT_EQ(SocketsOf("Lists.GetValueAt" + kind), list + " index:Single > " + value);
        // Adding takes the value before the list, unlike inserting and setting below, which take
        // the list first. Making them uniform would swap sockets that are merged by position.
        EXPECT_EQ(SocketsOf("Lists.Add" + kind), value + " " + list + " > | action");
        EXPECT_EQ(SocketsOf("Lists.Clear" + kind), list + " > | action");
        EXPECT_EQ(SocketsOf("Lists.InsertValueAt" + kind), list + " " + value + " index:Single > | action");
        // The count stands before the index here, which is easily missed because both are of type
        // Single and a swap would raise no type error.
        EXPECT_EQ(SocketsOf("Lists.RemoveValuesAt" + kind), list + " count:Single index:Single > | action");
        EXPECT_EQ(SocketsOf("Lists.SetValueAt" + kind), list + " " + value + " index:Single > | action");
    }
}

}  // namespace
}  // namespace quor::test
