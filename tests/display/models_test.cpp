/*
 * Checks how packaged model files are read, cached, spawned, described and scaled, running each
 * case against a real glTF loader and a scene. The fixture installs the loader and owns one file
 * path and one caching spawner, so a test writes a package to the path and then spawns from it.
 * Results are mostly read off the spawned object's shared material, whose colour or shader tells
 * which bundle was used and whether two spawns share it.
 */
#include <filesystem>

#include "backends/gltf/gltf_loader.h"
#include "display/models/go_spawner.h"
#include "display/models/quor_one_file.h"
#include "display/toolkit/spawner.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/engine/material.h"
#include "platform/engine/renderer.h"
#include "support/models/bundles.h"
#include "support/screen/screen_test.h"
#include "support/vector_matchers.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelsTest : public ScreenTest {
protected:
    ModelsTest() {
        // Member initialisers run before this body, so the spawner already exists when the loader
        // is installed; the loader has to be in place only by the first spawn.
        device.Install<ModelBundleLoader>(std::make_unique<GltfLoader>(device.Share<ImageCodec>()));
    }

    // Returns the shared material itself rather than a copy, so its address shows whether two
    // objects share a model, and a change to it reaches the others that use it.
    static Material& PaintOf(const GameObject& model) {
        return *Require(model.GetComponentInChildren<Renderer>()).sharedMaterials.at(0);
    }
    GameObject& Spawn() { return Require(Await(spawner.SpawnNewOrFromCache(path))); }

    const std::string path = dataFolder / "model.asset";
    GOSpawner& spawner = scene().CreateObject("Spawner").AddComponent<GOSpawner>();
};

TEST_F(ModelsTest, TheByteArrayWinsUnlessItIsEmptyAndTheBundleIsLetGo) {
    const std::string green = PanelBundle("0,1,0");
    for (const bool withBytes : {false, true}) {
        const std::vector<std::uint8_t> bytes(green.begin(), withBytes ? green.end() : green.begin());
        // Packaged() yields a whole JSON object; substr(1) drops its opening brace so that the
        // byte array can be put in front of the other members.
        WriteFileAtomically(
            path, R"({"assetbundleData": )" + ToJson(bytes) + "," + Packaged(PanelBundle()).substr(1));
        const auto file = QuorOneFile::FromFile(path);
        // The flag counts as 0 or 1: an empty array must give the packaged panel without green, a
        // filled one the green panel.
        EXPECT_NEAR(PaintOf(*Await(file->SpawnObjectAsync())).MainColor().g, withBytes, 1e-3);
        EXPECT_EQ(file->AssetbundleData(), "");
        // Spawning still works after the bundle data has been let go, so the loaded model must
        // outlive it.
        EXPECT_EQ(file->SpawnObject().name, "Model");
    }
}

TEST_F(ModelsTest, TheCacheSharesAModelUntilItsFileChangesAndKeepsNoFailure) {
    for (const auto& failure : {std::pair<std::string, const char*>{"[", "not a packaged model file"},
                                {"{}", "no bundle"},
                                {R"({"assetbundleBase64Data": "?"})", "Base64"},
                                {Packaged(PanelBundle(), "Other"), "named \"Other\""}}) {
        WriteFileAtomically(path, failure.first);
        // All four contents are tried at the same path, so a remembered failure would show up in
        // the next round or in the good file below.
        EXPECT_THAT([&] { Spawn(); }, testing::ThrowsMessage<Error>(HasSubstr(failure.second)));
    }
    WriteFileAtomically(path, Packaged(PanelBundle()));
    const Material* first = &PaintOf(Spawn());
    // Equal addresses mean that the second spawn reused the loaded material, and the single child
    // below that no second copy was left under the spawner.
    EXPECT_EQ(&PaintOf(Spawn()), first);
    EXPECT_EQ(spawner.gameObject().ChildCount(), 1u);
    EXPECT_EQ(log.Count("GOSpawner Load Model Model"), 2);

    WriteFileAtomically(path, Packaged(PanelBundle("0,0,1")));
    EXPECT_EQ(PaintOf(Spawn()).MainColor().r, 0);
    std::filesystem::remove(path);
    // A model that is still cached does not stand in for a file that is gone.
    EXPECT_THROW(Spawn(), Error);
}

TEST_F(ModelsTest, EachSpawnPutsTwoShadersBackOnTheLitOne) {
    QuorOneFile file(PanelBundle(), "Panel", "Model", {});
    Material& paint = PaintOf(file.SpawnObject());
    for (const auto& [before, after] :
         {std::pair{"Standard", kLitShader}, {"Unlit/Color", kLitShader}, {"Glass", "Glass"}}) {
        paint.shader = Shader::Find(before);
        // The new object is not needed: the spawn resets the shader on the shared material, which
        // `paint` still refers to.
        file.SpawnObject();
        EXPECT_EQ(paint.shader->name, after);
    }
}

TEST_F(ModelsTest, AWrittenFileCarriesTheDescriptionOfItsModel) {
    const std::string bundle = ReadFile("demo/files/clownfish.glb").value();
    const GameObjectDescription description(QuorOneFile(bundle, "Fish", "Clownfish", {}).SpawnObject());
    WriteFileAtomically(path, ToJson(QuorOneFile(bundle, "Fish", "Clownfish", description)));

    const auto file = QuorOneFile::FromFile(path);
    EXPECT_TRUE(file->AssetbundleData() == bundle);
    EXPECT_THAT(file->PrefabDescription()->animations, ElementsAre("Swim"));
    const GameObjectDescription& body = file->PrefabDescription()->children.at(1).children.at(1);
    EXPECT_EQ(body.components.at(0).name, "Quor.SkinnedMeshRenderer");
    EXPECT_THAT(body.materials, ElementsAre("Skin", "Fin"));
    EXPECT_THAT(body.textures, ElementsAre("Stripes", "FinRays"));
}

TEST_F(ModelsTest, TheSizingSpawnerScalesItsModelToTheSizeAskedFor) {
    QuorOneFile file(PanelBundle(), "Panel", "Model", {});
    auto& sizing = scene().CreateObject("Sizing").AddComponent<Spawner>();
    const Handle first = sizing.LoadModel(file);
    EXPECT_THAT(sizing.transform().LocalScale(), IsNear(0.5f, 0.5f, 0.5f));
    sizing.SetModelSize(6);
    // Size 6 giving scale 3 means half a unit of scale per unit of size, so the 0.5 before it
    // belongs to a size of 1.
    EXPECT_THAT(sizing.transform().LocalScale(), IsNear(3, 3, 3));
    sizing.LoadModel(file);
    Frames();
    // The handle empties once the frame has run, which shows that a second load replaces the first
    // model.
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace quor::test
