#include "behaviour/behaviour.h"
#include "behaviour/texture_handler.h"
#include "behaviour/value_sockets.h"
#include "behaviour/variables/global_variable.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"
#include "support/graphs/graph_test.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

using namespace behaviour;

class VariablesTest : public GraphTest {
protected:
    // The first material slot is left null on purpose, so each search through the renderers has to
    // step over an empty slot. The material is returned as a shared pointer and can be examined
    // after the pack is gone.
    std::shared_ptr<Material> AddPart(const std::string& name, const std::string& textureName) {
        const auto material = std::make_shared<Material>(Shader::Lit(), name);
        material->SetMainTexture(std::make_shared<Texture>(Bitmap(1, 1), textureName));
        root.CreateChild(name).AddComponent<MeshRenderer>().sharedMaterials = {nullptr, material};
        return material;
    }

    static void Declare(const std::string& json) {
        // The declarations are set through a static function and belong to no graph, so they are
        // in place for whichever graphs are attached afterwards.
        GlobalVariable::SetVariableDatas(FromJson<std::vector<BehaviourVariableData>>(json));
    }

    Graph graph;
};

TEST_F(VariablesTest, HoldTheirValueOrItsZeroAndRefuseOtherTypes) {
    graph.Variable("Number", "number");
    graph.Variable("String", "text");
    // "y" is left out and reads as 0.
    graph.Variable("Vector3", "vector", R"({"x":1,"z":3})");
    graph.Variable("Color", "black", "{}");
    graph.Variable("Color", "orange", R"({"rgba":"#FF8000"})");
    // An unreadable colour becomes clear, while one that is missing altogether becomes black, so
    // the two cases can be told apart.
    graph.Variable("Color", "garbage", R"({"rgba":"#12"})");
    Attach(graph);
    EXPECT_EQ(Pull("number").As<float>(), 0);
    // Text is the exception among these variables: without a value it stays empty instead of
    // becoming a default of its type.
    EXPECT_FALSE(Pull("text"));
    EXPECT_EQ(Pull("vector").As<Vector3>(), Vector3(1, 0, 3));
    EXPECT_EQ(Pull("black").As<ColorString>()->GetColor(), Color::Black());
    EXPECT_EQ(Pull("orange").As<ColorString>()->GetColor(), Color::Rgb(0xFF8000));
    EXPECT_EQ(Pull("garbage").As<ColorString>()->GetColor(), Color::Clear());

    OutValue& vector = Module("vector").GetOutputReference("vector3");
    // The type is checked before anything is stored, so after the exception the old vector is
    // still there.
    EXPECT_THROW(vector.SetValue("text"), InvalidCastError);
    EXPECT_EQ(Pull("vector").As<Vector3>(), Vector3(1, 0, 3));
    // An empty value is accepted, unlike a wrong type, and resets the variable to the zero of its
    // type.
    vector.SetValue({});
    EXPECT_EQ(Pull("vector").As<Vector3>(), Vector3());
}

TEST_F(VariablesTest, ResolveTheirReferencesAgainstThePack) {
    const auto paint = AddPart("paint", "stripes");
    graph.Variable("SceneObject", "object", R"({"assetPath":"/paint"})");
    graph.Variable("Video", "video", R"({"assetPath":"/paint"})");
    graph.Variable("Material", "material", R"({"material":"paint"})");
    graph.Variable("Texture", "texture", R"({"texture":"stripes"})");
    graph.Variable("AssetPackObject", "pack", "{}");
    Attach(graph);
    EXPECT_EQ(&Pull("object").As<GameObjectReference>()->GetGameObject(), &root.Child(0));
    // The path leads to an existing object, and the plain object reference above accepts it; the
    // object has just a mesh renderer, and as a video it is refused.
    EXPECT_THROW(Pull("video").As<GameObjectReference>()->GetGameObject(), Error);
    EXPECT_EQ(Pull("material").As<MaterialReference>()->GetMaterial(), paint);
    EXPECT_EQ(Pull("texture").As<TextureReference>()->GetTexture(), paint->MainTexture());
    EXPECT_EQ(log.Entries(), Strings{R"(reference of texture: {"texture":"stripes"})"});

    const auto pack = Pull("pack").As<AssetPackReference>();
    const auto object = Pull("object").As<GameObjectReference>();
    EXPECT_EQ(root.name, "root_" + pack->Id());
    // The test still holds both references when the pack goes. They stay valid as objects, but
    // asking them for something from the destroyed pack has to throw and not return a dangling
    // object.
    root.Destroy();
    Frames();
    EXPECT_THROW(pack->GetRootGameObject(), Error);
    EXPECT_THROW(object->GetGameObject(), Error);
}

TEST_F(VariablesTest, WhatIsMissingOrSwitchedOffGetsAStandIn) {
    AddPart("paint", "stripes");
    // Switching the part off hides its material and its texture as well, so all three lookups
    // below fail although everything is still in the pack.
    root.Child(0).SetActive(false);
    graph.Variable("SceneObject", "object", R"({"assetPath":"/paint"})");
    graph.Variable("Material", "material", R"({"material":"paint"})");
    graph.Variable("Texture", "texture", R"({"texture":"stripes"})");
    graph.Variable("Material", "empty");
    Attach(graph);
    EXPECT_EQ(Pull("object").As<GameObjectReference>()->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(Pull("material").As<MaterialReference>()->GetMaterial()->MainColor(), Color::White());
    EXPECT_EQ(Pull("texture").As<TextureReference>()->GetTexture()->name, "MissingTexture");
    EXPECT_TRUE(log.Contains("GameObject missing with path [/" + root.name + "]/paint"));
    EXPECT_TRUE(log.Contains("Material missing with name [paint]"));
    EXPECT_TRUE(log.Contains("ERROR: reference is null (check variable names in webservice)"));
}

TEST_F(VariablesTest, ReplacedTexturesAreStillFoundAndPutBackWithThePack) {
    const std::vector materials{AddPart("a", "old a"), AddPart("b", "old b")};
    auto& handler = root.CreateChild("textureHandler").AddComponent<TextureHandler>();
    // Does what a texture replacement does: the old texture is handed to the handler under the
    // material's name before the material gets a new one. In the opposite order the handler would
    // be given the replacement.
    for (const auto& material : materials) {
        handler.AddTexture(material->MainTexture(), material->name);
        material->SetMainTexture(std::make_shared<Texture>(1, 1));
    }
    EXPECT_EQ(log.Count("added: ______: "), 3);
    graph.Variable("Texture", "texture", R"({"texture":"old b"})");
    Attach(graph);
    // No material carries "old b" any more, so the name can be found just through the handler.
    EXPECT_EQ(Pull("texture").As<TextureReference>()->GetTexture()->name, "old b");

    // Switching off part "a" first makes sure that the textures are put back for inactive parts
    // too.
    root.Child(0).SetActive(false);
    root.Destroy();
    Frames();
    for (const auto& material : materials) EXPECT_EQ(material->MainTexture()->name, "old " + material->name);
}

TEST_F(VariablesTest, AnEntrysVariablesAreSharedUntilItIsDisplayedAgain) {
    const std::string declarations =
        R"([{"id":"score","type":"NUMBER","defaultValue":{"$content":5,"$type":"System.Single"}}])";
    // Copied while the graph is still empty, so that the two graphs have nothing in common but the
    // global id "score".
    Graph writer = graph;
    writer.Global("score", "score", "System.Single");
    writer.Add("Triggers.OnStartTrigger", "start");
    writer.Add("Actions.SetNumber", "set").After("start").In("value", 9.f).Wire("numberreference", "score");
    graph.Global("score", "score", "System.Single");

    Declare(declarations);
    Attach(writer);
    Attach(graph);
    // The writer's start trigger has already stored 9, and the second graph sees it instead of the
    // default of 5.
    EXPECT_EQ(Pull("score").As<float>(), 9);
    Declare(declarations);
    // Declaring again does not touch graphs that are running; the default of 5 returns with the
    // next Attach.
    EXPECT_EQ(Pull("score").As<float>(), 9);
    Attach(graph);
    EXPECT_EQ(Pull("score").As<float>(), 5);
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(VariablesTest, AnEntrysVariablesAreCheckedAgainstTheirDeclarations) {
    Declare(R"([{"id":"whole","type":"NUMBER","defaultValue":{"$content":5,"$type":"System.Int32"}},
                {"id":"bare","type":"BOOLEAN"},
                {"id":"pack","type":"ASSET_PACK","defaultValue":{"$content":"x","$type":"System.String"}},
                {"id":"film","type":"VIDEO","defaultValue":{"$type":"Quor.Behaviour.Variables.GameObjectReference"}}])");
    graph.Global("whole", "whole", "System.Single");
    graph.Global("bare", "bare", "System.Boolean");
    graph.Global("unknown", "unknown", "System.Single");
    graph.Add("GlobalVariable", "no socket").Option("globalId", "nowhere");
    graph.Global("pack", "pack", "Quor.Behaviour.Variables.AssetPackReference");
    graph.Global("film", "film", "Quor.Behaviour.Variables.Video");
    Attach(graph);
    EXPECT_EQ(log.Errors().size(), 4);
    EXPECT_TRUE(log.Contains("with id unknown expected 0 output parametres but has 1"));
    EXPECT_TRUE(log.Contains("Can't find global Variable with id nowhere"));
    // The declared content is the text "x", yet the variable gives the reference of the pack that
    // the graph runs in.
    EXPECT_EQ(Pull("pack").As<AssetPackReference>(), container->GetAssetPackReference());
    // The socket is declared with the Video type, but the value that comes out is a
    // GameObjectReference.
    EXPECT_TRUE(Pull("film").Is<GameObjectReference>());
}

}  // namespace
}  // namespace quor::test
