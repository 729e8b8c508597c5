/*
 * Checks the actions that change materials or swap them on a renderer. Three named materials sit
 * in the slots of a cube, and the actions find materials and textures by name, there or among
 * those that earlier actions replaced. The objects textureHandler and materialHandler, found
 * through root, keep what was replaced, so that it stays findable and a material's first texture
 * can be put back when the scene is destroyed.
 */
#include "action_test.h"
#include "behaviour/texture_handler.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"

namespace quor::test {
namespace {

using namespace behaviour;

class MaterialActionsTest : public ActionTest {
protected:
    static std::shared_ptr<Material> Named(const std::string& name) {
        auto material = std::make_shared<Material>(Shader::Lit(), name);
        material->SetMainTexture(std::make_shared<Texture>(Bitmap(), name + " picture"));
        return material;
    }
    static Value MaterialNamed(const char* name) { return std::make_shared<MaterialReference>(name); }
    static Value TextureNamed(const char* name) { return std::make_shared<TextureReference>(name); }

    // Takes the inputs by value because it adds the material to them.
    bool OnPaint(const std::string& action, Values inputs) {
        inputs["material"] = MaterialNamed("paint");
        return Do("SetMaterial" + action, inputs);
    }

    std::shared_ptr<Material> paint = Named("paint"), wood = Named("wood"), stone = Named("stone");
    GameObject& cube = root.CreateChild("cube");
    // The assignment returns the renderer's own list, so slots refers to that list and writing to
    // it changes the cube. The members above must be declared first, as this initializer uses
    // them.
    std::vector<std::shared_ptr<Material>>& slots =
        AddMesh(cube, Mesh::Cube(), nullptr).sharedMaterials = {paint, wood, stone};
};

TEST_F(MaterialActionsTest, NumbersAndVectorsReachTheirProperties) {
    OnPaint("Gloss", {{"metallic", 1.f}, {"smoothness", 2.f}});
    OnPaint("Shading", {{"emission", 3.f}, {"occlusion", 4.f}});
    OnPaint("Alpha", {{"alpha", 0.f}, {"alphaclipthreshold", 5.f}});
    // Alpha 6 is written before the unreadable threshold stops the action, so the loop below finds
    // alpha 6 and the threshold still 5.
    EXPECT_FALSE(OnPaint("Alpha", {{"alpha", 6.f}, {"alphaclipthreshold", "no number"}}));
    float expected = 0;
    for (auto name : {"_Metallic", "_Smoothness", "_EMISSION", "_OCCLUSION", "_ALPHACLIPTHRESHOLD", "_ALPHA"})
        EXPECT_EQ(paint->GetFloat(name), ++expected) << name;

    OnPaint("TextureOffset", {{"offset", Vector2(1, 2)}});
    OnPaint("TextureTiling", {{"tiling", Vector2(3, 4)}});
    EXPECT_EQ(Vector4(paint->GetSlot("_BaseMap").offset, paint->GetSlot("_BaseMap").scale),
              Vector4(1, 2, 3, 4));
    EXPECT_TRUE(Do("SetMaterialGloss") && Reported("Material is null."));
}

TEST_F(MaterialActionsTest, TheShaderDecidesWhereAColourGoes) {
    constexpr Color kRed{1, 0, 0, 1}, kUnset = Color::White();
    // Each row holds the key given, the shader that must result, then the expected _BaseColor and
    // _Color. Gold finds Shader Graphs/Gold, but gold in lower case and the full name both end at
    // Legacy Shaders/Diffuse.
    const std::tuple<std::string, std::string, Color, Color> cases[] = {
        {"Universal Render Pipeline/Lit", "Universal Render Pipeline/Lit", kRed, kUnset},
        {"Unlit/Transparent", "Unlit/Transparent", kUnset, kUnset},
        {"Unlit/Transparent Cutout", "Unlit/Transparent Cutout", kUnset, kUnset},
        {"Gold", "Shader Graphs/Gold", kUnset, kRed},
        {"MatCap_Plain", "MatCap/Vertex/Plain", kUnset, kRed},
        {"gold", "Legacy Shaders/Diffuse", kUnset, kRed},
        {"Shader Graphs/Gold", "Legacy Shaders/Diffuse", kUnset, kRed},
    };
    for (const auto& [key, shader, baseColor, color] : cases) {
        // A fresh material in slot 0 keeps the colours of the case before out of this one.
        slots[0] = paint = Named("paint");
        OnPaint("Shader", {{"shader", key}});
        OnPaint("Color", {{"color", HtmlColor("#FF0000FF")}});
        EXPECT_EQ(paint->shader->name, shader);
        EXPECT_TRUE(paint->GetColor("_BaseColor") == baseColor && paint->GetColor("_Color") == color) << key;
    }
    EXPECT_FALSE(OnPaint("Color", {}));
}

TEST_F(MaterialActionsTest, TheFirstTextureIsKeptFoundByNameAndPutBack) {
    for (const char* name : {"wood picture", "paint picture", "stone picture"}) {
        EXPECT_TRUE(OnPaint("Texture", {{"texture", TextureNamed(name)}}));
        EXPECT_EQ(paint->MainTexture()->name, name);
    }
    // Three exchanges leave one record, that of the picture the material had first. It is what let
    // the second round find paint picture after the first had replaced it.
    EXPECT_EQ(root.Find("textureHandler")->GetComponent<TextureHandler>()->exchangedTextures.size(), 1u);

    OnPaint("Shader", {{"shader", "Unlit/Color"}});
    OnPaint("Texture", {{"texture", TextureNamed("wood picture")}});
    EXPECT_FALSE(paint->GetTexture("_MainTex"));

    OnPaint("Shader", {{"shader", kLitShader.data()}});
    root.Destroy();
    // The frame lets the destruction take its course; paint lives on because the test shares
    // ownership of it.
    Frames();
    EXPECT_EQ(paint->MainTexture()->name, "paint picture");
}

TEST_F(MaterialActionsTest, AMaterialThatLeavesItsSlotCanStillBeFound) {
    const auto put = [&](const char* name, float index) {
        return Do("SetObjectMaterial",
                  {{"gameobject", Ref(cube)}, {"material", MaterialNamed(name)}, {"materialindex", index}});
    };
    EXPECT_FALSE(put("wood", -1));
    EXPECT_FALSE(root.Find("materialHandler"));
    // Slots begin as paint, wood, stone. Index 7 lies outside and means slot 0, so paint leaves;
    // 2.5 rounds to 2 and stone leaves; 1.5 rounds to 2 and 0.6 to 1, and wood leaves both times.
    // Halves go to the even number.
    put("wood", 7);
    put("wood", 2.5);
    put("paint", 1.5);
    put("stone", 0.6);
    EXPECT_EQ(slots, (std::vector{wood, stone, paint}));
    const Renderer& keeper = *root.Find("materialHandler")->GetComponent<Renderer>();
    // The keeper lists each replaced material once, in the order they first left, and is disabled
    // so that it draws nothing.
    EXPECT_EQ(keeper.sharedMaterials, (std::vector{paint, stone, wood}));
    EXPECT_FALSE(keeper.Enabled());

    EXPECT_TRUE(Do("SetObjectMaterial",
                   {{"gameobject", Ref(root.CreateChild("bare"))}, {"material", MaterialNamed("wood")}}));
    EXPECT_TRUE(Reported("GameObject bare (UnityEngine.GameObject) has no renderer component."));
}

}  // namespace
}  // namespace quor::test
