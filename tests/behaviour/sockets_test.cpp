#include "behaviour/base_behaviour.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

using namespace behaviour;
using SocketsTest = GraphTest;

// As "id:Type id:Type > id:Type", with the types' short names.
std::string SocketsOf(const std::string& name) {
    const auto made = Require(json::FindType("Quor.Behaviour." + name)).make();
    const auto& module = dynamic_cast<const BaseBehaviour&>(*made);
    const auto text = [](const std::string& id, Type type) {
        return id + ":" + type->name.substr(type->name.rfind('.') + 1);
    };
    std::string all;
    for (const InValue& socket : *module.input) all += text(socket.inputID, socket.valueType) + " ";
    all += ">";
    for (const OutValue& socket : *module.output) all += " " + text(socket.outputID, socket.valueType);
    return all;
}

// Stored graphs rely on the ids, and on the order too, since their sockets are merged by position.
TEST_F(SocketsTest, AreWhatStoredGraphsExpect) {
    const std::pair<std::string, std::string> modules[] = {
        {"Functions.NumberOperation", "valueA:Single valueB:Single > number:Single"},
        {"Functions.Vector3Operation", "valueA:Vector3 valueB:Vector3 > vector3:Vector3"},
        {"Functions.BooleanOperation", "valueA:Boolean valueB:Boolean > result:Boolean"},
        {"Functions.Math", "value:Single > result:Single"},
        {"Functions.GetRandomNumber", "min:Single max:Single > value:Single"},
        {"Functions.LerpVector3", "start:Vector3 end:Vector3 time:Single > result:Vector3"},
        {"Functions.LerpVector4", "start:Vector4 end:Vector4 time:Single > result:Vector4"},
        {"Functions.CompareString", "valueA:String valueB:String > bool:Boolean"},
        {"Functions.CompareColor", "colorA:ColorString colorB:ColorString > bool:Boolean"},
        {"Functions.CompareGameObject", "gameobjectA:GameObject gameobjectB:GameObject > bool:Boolean"},
        {"Functions.CompareMaterial",
         "materialA:MaterialReference materialB:MaterialReference > bool:Boolean"},
        {"Functions.NumbersToVector2", "x:Single y:Single > vector2:Vector2"},
        {"Functions.NumbersToVector3", "x:Single y:Single z:Single > vector3:Vector3"},
        {"Functions.Vector2ToNumbers", "vector2:Vector2 > x:Single y:Single"},
        {"Functions.Vector4ToNumbers", "vector4:Vector4 > x:Single y:Single z:Single w:Single"},
        {"Functions.ColorToVector4", "color:ColorString > vector4:Vector4"},
        {"Functions.Vector4ToColor", "vector4:Vector4 > color:ColorString"},
        {"Functions.ToString", "any:Object > string:String"},
        {"Functions.StringConcatenate", "valueA:String valueB:String > result:String"},
        {"Functions.GetDistance2D", "positionA:Vector2 positionB:Vector2 > distance:Single"},
        {"Functions.GetEnabledState", "gameObject:GameObjectReference > enabledState:Boolean"},
        {"Functions.GetVisibility", "gameObject:GameObjectReference > visibility:Boolean"},
        {"Functions.GetGameObjectRotation", "gameObject:GameObjectReference > rotation:Vector3"},
        {"Functions.GetGameObjectVideo", "gameObject:GameObjectReference > video:VideoPlayer"},
        {"Lists.ListContainerColor", "> list:ListColor count:Single"},
        {"Lists.GetValueAtAudio", "list:ListAudio index:Single > value:AudioSource"},
        {"Lists.AddVideo", "value:GameObjectReference list:ListVideo >"},
        {"Lists.InsertValueAtAnimation", "list:ListAnimation value:String index:Single >"},
        {"Lists.SetValueAtBoolean", "list:ListBoolean value:Boolean index:Single >"},
        {"Lists.RemoveValuesAtTexture", "list:ListTexture count:Single index:Single >"},
        {"Actions.SetColor", "value:ColorString colorreference:ColorString >"},
        {"IO.GameObjectBehaviourInput", "> gameobject:GameObjectReference"},
        {"IO.ColorBehaviourOutput", "in:ColorString >"},
    };
    for (const auto& [name, sockets] : modules) EXPECT_EQ(SocketsOf(name), sockets) << name;
}

}  // namespace
}  // namespace quor::test
