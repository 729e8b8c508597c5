/*
 * Builds glTF binaries in memory, loads them and checks the resulting objects, their drawn look or
 * the error. Most tests start from one small JSON sample, in which Bundle replaces a piece of text
 * before it packs the JSON with matching numbers and a picture. A load gives a template, and
 * Instantiate puts a copy of it into the scene, where frames animate and draw it. Files come with
 * z pointing the other way and v counted from the top, so many expected values are mirrored.
 */
#include "backends/gltf/gltf_loader.h"

#include <cmath>
#include <random>

#include "backends/image/png_jpeg_codec.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/material.h"
#include "platform/engine/material_properties.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/texture.h"
#include "support/models/bundles.h"
#include "support/screen/screen_test.h"
#include "support/vector_matchers.h"
#include "util/base64.h"

namespace quor::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A textured triangle, once rigid and once skinned to a joint that slides forward and turns.
constexpr std::string_view kJson = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"name": "Stage", "nodes": [0, 2, 3]}],
    "nodes": [{"name": "Holder", "children": [1], "matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 5,0,1,1]},
              {"name": "Flag", "mesh": 0, "translation": [0, 0, 1]},
              {"name": "Skin", "mesh": 0, "skin": 0},
              {"name": "Joint"}],
    "skins": [{"joints": [3]}],
    "meshes": [{"primitives": [{"indices": 1, "material": 0,
                "attributes": {"POSITION": 0, "TEXCOORD_0": 2, "JOINTS_0": 3, "WEIGHTS_0": 4}}]}],
    "materials": [{"name": "Cloth", "alphaMode": "MASK", "pbrMetallicRoughness": {
                   "baseColorFactor": [0.214, 1, 1, 1], "roughnessFactor": 0.25, "baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}],
    "images": [{"name": "Weave", "uri": "data:image/png;base64,PICTURE"}],
    "animations": [{"name": "Slide", "samplers": [{"input": 5, "output": 6}, {"input": 5, "output": 7}],
                    "channels": [{"sampler": 0, "target": {"node": 3, "path": "translation"}},
                                 {"sampler": 1, "target": {"node": 3, "path": "rotation"}}]}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "componentType": 5121, "count": 3, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
                  {"bufferView": 1, "byteOffset": 4, "componentType": 5121, "count": 3, "type": "VEC4"},
                  {"bufferView": 1, "byteOffset": 16, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"componentType": 5126, "count": 2, "type": "VEC3", "sparse": {"count": 1,
                   "indices": {"bufferView": 1, "byteOffset": 1, "componentType": 5121},
                   "values": {"bufferView": 0, "byteOffset": 68}}},
                  {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 2, "type": "VEC4"}],
    "bufferViews": [{"buffer": 0, "byteLength": 112}, {"buffer": 0, "byteOffset": 112, "byteLength": 28}],
    "buffers": [{"byteLength": 140}]})";

class GltfLoaderTest : public ScreenTest {
protected:
    // The sample, with one piece of its JSON replaced.
    std::string Bundle(std::string_view from = {}, std::string_view to = {}, float firstNumber = 0) const {
        // The offsets in the JSON count on this layout: 9 floats of positions take bytes 0 to 35,
        // the uvs start at 36, the times at 60, the one slide value at 68 and the two rotations at
        // 80, which makes 112 bytes. A number added here moves all that follow.
        const std::string floats =
            BytesOf<float>({firstNumber, 0, 0, 1, 0, 0,          0, 1,         0,  // positions
                            0,           1, 1, 1, 0, 0,                            // uvs
                            0,           2, 0, 0, 4,                               // times, slide
                            0,           0, 0, 1, 0, 0.7071068f, 0, 0.7071068f});
        // The 9 pads the three indices to four bytes, so that the joints start at 4 and the
        // weights at 16. It also is a trap: no good accessor reads it, and the hostile cases that
        // shift an offset or raise a count run into it and must report a 9.
        const std::string bytes = BytesOf<std::uint8_t>({0,   1, 2, 9,                              // indices
                                                         0,   0, 0, 0, 0,   0, 0, 0, 0,   0, 0, 0,  // joints
                                                         255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0});
        const std::string picture = ToBase64(codec->EncodePng(Texture(2, 2).Pixels()));
        // The test's own replacement goes first, so that a case can swap the word PICTURE for bad
        // data before the real picture takes its place.
        return Glb(ReplaceAll(ReplaceAll(kJson, from, to), "PICTURE", picture), floats + bytes);
    }

    Camera& LookFrom(Vector3 position, Vector3 target) {
        auto& camera = scene().CreateObject("Camera").AddComponent<Camera>();
        // The position has to be set before LookAt, which turns the camera from where it stands.
        camera.transform().SetPosition(position);
        camera.transform().LookAt(target);
        return camera;
    }

    std::shared_ptr<ImageCodec> codec = std::make_shared<PngJpegCodec>();
    GltfLoader loader{codec};
};

TEST_F(GltfLoaderTest, KeepsNamesAndMirrorsDepth) {
    const ModelTemplate model = loader.Load(Bundle(), "Stage");
    GameObject& root = model.Instantiate(scene());
    EXPECT_EQ(root.name, "Stage");
    const GameObject& flag = Require(root.Find("Holder/Flag"));
    // In the file, Holder's matrix sends Flag's (0, 0, 1) to (2, 0, 0) and adds (5, 0, 1), giving
    // (7, 0, 1). Mirrored in depth that is (7, 0, -1). A step of 1 along Flag's x is (0, 0, -2) in
    // the file and so (0, 0, 2) here, which leads to (7, 0, 1).
    EXPECT_THAT(flag.transform().Position(), IsNear(7, 0, -1));
    EXPECT_THAT(flag.transform().TransformPoint(kRight), IsNear(7, 0, 1));

    const auto& renderer = Require(flag.GetComponent<MeshRenderer>());
    // The file says (0, 1) for this corner; v is turned over as 1 - v.
    EXPECT_EQ(renderer.GetMesh()->uvs[0], Vector2(0, 0));
    const Material& material = *renderer.sharedMaterials.at(0);
    EXPECT_EQ(material.name, "Cloth");
    EXPECT_EQ(material.alphaMode, AlphaMode::Mask);
    // Colour factors are linear in the file: 0.214 is 0.5 as an sRGB value. Roughness turns into
    // its opposite below, 1 - 0.25 = 0.75.
    EXPECT_NEAR(material.MainColor().r, 0.5, 0.01);
    EXPECT_EQ(material.GetFloat(property::kSmoothness), 0.75f);
    EXPECT_EQ(Require(material.MainTexture()).name, "Weave");

    // Instances share their mesh and materials, so a change to a material through one of them
    // shows on the other.
    const auto& twin = Require(model.Instantiate(scene()).GetComponentInChildren<MeshRenderer>());
    EXPECT_EQ(twin.GetMesh(), renderer.GetMesh());
    EXPECT_EQ(twin.sharedMaterials, renderer.sharedMaterials);
}

TEST_F(GltfLoaderTest, ANameSelectsASceneElseATopLevelNode) {
    const ModelTemplate holder = loader.Load(Bundle(), "Holder");
    // Only Holder and its child Flag are taken. The clip moves Joint, which lies outside them, so
    // nothing of it remains.
    EXPECT_EQ(holder.nodes.size(), 2u);
    EXPECT_TRUE(holder.animations.empty());
    // Flag exists in the file, but as a child of Holder, and only scenes and top-level nodes can
    // be asked for by name.
    EXPECT_THAT([&] { loader.Load(Bundle(), "Flag"); }, ThrowsMessage<Error>(HasSubstr("named \"Flag\"")));
}

TEST_F(GltfLoaderTest, TheFirstClipLoopsAndMovesTheSkinUnlessItsExtrasSayOtherwise) {
    GameObject& root = loader.Load(Bundle(), "Stage").Instantiate(scene());
    GameObject& still =
        loader.Load(Bundle(R"("Slide",)", R"("Slide", "extras": {"autoplay": false},)"), "Stage")
            .Instantiate(scene());
    // At 60 frames a second this is 3 seconds: one round of the 2-second clip and half of the
    // next. A clip that stopped at its end would leave the joint at its last key.
    Frames(180);
    const Bounds posed = Require(root.GetComponentInChildren<SkinnedMeshRenderer>()).WorldBounds();
    // Halfway, the joint has slid 2 of its 4 units and turned 45 of its 90 degrees. The corner (1,
    // 0, 0) goes to x = 0.7071 and, in the file, z = 2 - 0.7071 = 1.2929, which is mirrored to
    // -1.2929. The other two corners stay on the joint's axis at -2.
    EXPECT_THAT(posed.min, IsNear(0, 0, -2));
    EXPECT_THAT(posed.max, IsNear(0.7071f, 1, -1.2929f));
    EXPECT_THAT(Require(still.Find("Joint")).transform().Position(), IsNear(0, 0, 0));
}

// Mirroring the depth reverses the winding of every triangle, so the loader has to make up for it
// or models would show only their backs. The ray needs a collider, which the test does not add: it
// has to come with the model.
TEST_F(GltfLoaderTest, TheFrontFacesTheCameraAndCanBeHit) {
    loader.Load(PanelBundle(), "Model").Instantiate(scene());
    Camera& camera = LookFrom({0, 1, -5}, {0, 1, 0});
    const Bitmap front = Shot();
    EXPECT_TRUE(Shows(front, {220, 430}, Color::Rgb(0xFF0000)));
    EXPECT_TRUE(Shows(front, {320, 530}, Color::Rgb(0xFF0000)));
    EXPECT_EQ(Require(Raycast(scene(), camera.ScreenPointToRay({250, 480}))).collider->gameObject().name,
              "Panel");

    camera.transform().SetPosition({0, 1, 5});
    camera.transform().LookAt({0, 1, 0});
    // From behind there is nothing to see, which shows that the front was not visible merely
    // because both sides are drawn.
    EXPECT_TRUE(Shows(Shot(), {220, 430}, Color::Black()));
}

// A panel as in PanelBundle, whose emission shows the right half of a picture that is black on the left
// and white on the right, as the transform says, in the second set of coordinates. Its first set would show
// black. The other maps each transform it their own way.
TEST_F(GltfLoaderTest, EveryMapHasItsOwnTransformAndSetOfCoordinates) {
    constexpr std::string_view kJson = R"({
        "asset": {"version": "2.0"},
        "extensionsUsed": ["KHR_texture_transform"],
        "scenes": [{"name": "Model", "nodes": [0]}],
        "nodes": [{"name": "Panel", "mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "TEXCOORD_1": 2},
                                    "mode": 5, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 0, 0, 1], "metallicFactor": 0,
                        "metallicRoughnessTexture": {"index": 0, "texCoord": 1,
                            "extensions": {"KHR_texture_transform": {"scale": [2, 3]}}}},
                       "emissiveFactor": [1, 1, 1],
                       "emissiveTexture": {"index": 0, "texCoord": 0, "extensions": {"KHR_texture_transform":
                           {"offset": [0.5, 0], "scale": [0.5, 1], "texCoord": 1}}},
                       "normalTexture": {"index": 0, "texCoord": 1, "extensions": {"KHR_texture_transform":
                           {"rotation": 1.5707963, "texCoord": 0}}},
                       "occlusionTexture": {"index": 0, "extensions": {"KHR_texture_transform":
                           {"offset": [0.25, 0.5], "texCoord": 1}}}}],
        "textures": [{"source": 0, "sampler": 0}],
        "samplers": [{"magFilter": 9728, "minFilter": 9728, "wrapS": 33071, "wrapT": 33071}],
        "images": [{"uri": "data:image/png;base64,PICTURE"}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC2"},
                      {"bufferView": 0, "byteOffset": 80, "componentType": 5126, "count": 4, "type": "VEC2"}],
        "bufferViews": [{"buffer": 0, "byteLength": 112}],
        "buffers": [{"byteLength": 112}]})";
    Texture halves(2, 1, Color::White());
    halves.SetPixel(0, 0, Color::Black());
    // Every corner has u = -1 in the first set, which the emission's transform takes to -0.5 + 0.5
    // = 0, the black half. The second set runs from 0 to 1 across the panel and is taken to 0.5 to
    // 1, the white half.
    const std::string numbers = BytesOf<float>({-1, 0, 0,  1, 0,  0, -1, 2, 0, 1, 2, 0,  // corners
                                                -1, 0, -1, 0, -1, 0, -1, 0,              // first set
                                                0,  1, 1,  1, 0,  0, 1,  0});            // second set
    const std::string bundle =
        Glb(ReplaceAll(kJson, "PICTURE", ToBase64(codec->EncodePng(halves.Pixels()))), numbers);

    const GameObject& model = loader.Load(bundle, "Model").Instantiate(scene());
    const Material& material = *Require(model.GetComponentInChildren<MeshRenderer>()).sharedMaterials.at(0);
    // Where the point (0.2, 0.3) goes; v counts from the bottom here and from the top in the file.
    const std::tuple<std::string_view, int, Vector2> maps[] = {
        {property::kBaseMap, 0, {0.2f, 0.3f}},
        {property::kEmissionMap, 1, {0.6f, 0.3f}},
        {property::kBumpMap, 0, {0.7f, 1.2f}},
        {property::kOcclusionMap, 1, {0.45f, -0.2f}},
        {property::kMetallicRoughnessMap, 1, {0.4f, -1.1f}},
    };
    // As v is turned over, 0.3 is 0.7 in the file, is transformed there and turned back. For
    // occlusion 0.7 + 0.5 = 1.2 gives -0.2; for metal and roughness 0.7 * 3 = 2.1 gives -1.1. The
    // quarter turn of the normal map swaps the axes: u becomes 0.7, and v becomes -0.2, so 1.2
    // here.
    for (const auto& [map, uvSet, point] : maps) {
        const TextureMapping& mapping = material.GetSlot(map).mapping;
        // A texCoord inside the extension overrides the one outside, as the emission and normal
        // maps show. The metal and roughness map has none inside and keeps the outer 1.
        EXPECT_EQ(mapping.uvSet, uvSet) << map;
        EXPECT_LT(glm::distance(mapping.transform * Vector3(0.2f, 0.3f, 1), point), 1e-5f) << map;
    }

    LookFrom({0, 1, -5}, {0, 1, 0});
    const Bitmap shot = Shot("texture-transforms");
    // Both halves of the panel must be bright. Without the transform the left one, at x = 150,
    // would show the black pixel.
    EXPECT_GT(PixelAt(shot, {150, 480}).r, 0.8f);
    EXPECT_GT(PixelAt(shot, {390, 480}).r, 0.8f);
}

// Each case spoils one thing in a bundle and expects a message that names it. The replaced text
// has to match the sample's JSON to the letter: after an edit there, a piece that is no longer
// found leaves a good bundle, which loads without an error and fails its case.
TEST_F(GltfLoaderTest, SaysWhatIsWrongWithAHostileBundle) {
    std::string shortChunk = Bundle();
    shortChunk.resize(shortChunk.size() - 8);
    // Bytes 8 to 11 of the header hold the length of the whole file. With that put right, only the
    // length of the last chunk is wrong, so the check of the chunk itself is reached.
    shortChunk.replace(8, 4, BytesOf<std::uint32_t>({std::uint32_t(shortChunk.size())}));
    const std::string deep = R"({"extras": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Some numbers are picked to slip past a careless check. The offset 18446744073709551612 is
    // 2^64 - 4, so adding a size to it wraps round to a small number. A stride of 252 puts the
    // third position at byte 504 of a view of 112. Times read from byte 64 are 2 and then 0, which
    // run backwards. 1e300 is a finite double, but too large for a float.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a glTF binary"},
        {Bundle().substr(0, 300), "truncated"},
        {shortChunk, "truncated"},
        {Glb("{", "data"), "JSON is invalid"},
        {Glb(deep, "data"), "nested deeper"},
        {Bundle(R"("children": [1])", R"("children": [0])"), "cycle"},
        {Bundle(R"("children": [1])", R"("children": [7])"), "node 7 is out of range"},
        {Bundle(R"("mesh": 0)", R"("mesh": -2)"), "mesh -2 is out of range"},
        {Bundle(R"("material": 0)", R"("material": 1)"), "material 1 is out of range"},
        {Bundle(R"("POSITION": 0)", R"("POSITION": 2)"), "does not have 3 numbers"},
        {Bundle(R"(5121, "count": 3, "type": "SCALAR")", R"(5121, "count": 4, "type": "SCALAR")"),
         "vertex index 9 is out of range"},
        {Bundle(R"("count": 3, "type": "VEC2")", R"("count": 2, "type": "VEC2")"), "differ in length"},
        {Bundle(R"("byteOffset": 4,)", R"("byteOffset": 0,)"), "joint 9 is out of range"},
        {Bundle(R"("byteOffset": 1,)", R"("byteOffset": 3,)"), "sparse index 9"},
        {Bundle(R"("byteOffset": 36)", R"("byteOffset": 18446744073709551612)"), "beyond buffer view 0"},
        {Bundle(R"("byteLength": 112})", R"("byteLength": 112, "byteStride": 252})"), "beyond buffer view 0"},
        {Bundle(R"("byteLength": 28)", R"("byteLength": 29)"), "beyond its buffer"},
        {Bundle(R"("count": 3, "type": "VEC3")", R"("count": 4000000000, "type": "VEC3")"), "too large"},
        {Bundle(R"("byteLength": 140)", R"("byteLength": 4000000000)"), "byteLength"},
        {Bundle(R"({"byteLength": 140})", R"({"byteLength": 140}, {"byteLength": 140})"),
         "more than one buffer"},
        {Bundle(R"("byteLength": 140)", R"("byteLength": 140, "uri": "/etc/passwd")"),
         "outside file \"/etc/passwd\""},
        {Bundle("data:image/png;base64,PICTURE", "../cat.png"), "outside file \"../cat.png\""},
        {Bundle("PICTURE", "AAAA"), "Could not decode the picture"},
        {Bundle(R"("byteOffset": 60)", R"("byteOffset": 64)"), "do not ascend"},
        {Bundle(R"("output": 6)", R"("output": 0)"), "do not match"},
        {Bundle("[0, 0, 1]", "[0, 0, 1e300]"), "not finite"},
        {Bundle({}, {}, NAN), "not finite"},
        {Bundle(R"("skins")", R"("extensionsRequired": ["EXT_other"], "skins")"),
         "needs the extension EXT_other"},
    };
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { loader.Load(hostile.first, "Stage"); },
                    ThrowsMessage<Error>(HasSubstr(hostile.second)));
}

// Such files are built in ways that only the extension explains, which other checks would complain of.
TEST_F(GltfLoaderTest, ARequiredExtensionThatIsNotSupportedIsNamedFirst) {
    // These accessors name no buffer view, as their data lies within the extension. The list of
    // required extensions comes last in the JSON, so the loader must look for it before it judges
    // the meshes.
    constexpr std::string_view kDraco = R"({
        "asset": {"version": "2.0"},
        "extensionsUsed": ["KHR_draco_mesh_compression"],
        "scenes": [{"name": "Stage", "nodes": [0]}],
        "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 1}, "indices": 0, "extensions":
                    {"KHR_draco_mesh_compression": {"bufferView": 0, "attributes": {"POSITION": 0}}}}]}],
        "accessors": [{"componentType": 5125, "count": 3, "type": "SCALAR"},
                      {"componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]}],
        "bufferViews": [{"buffer": 0, "byteLength": 16}],
        "buffers": [{"byteLength": 16}],
        "extensionsRequired": ["KHR_draco_mesh_compression"]})";
    // The view points to a second buffer, which would otherwise be refused as "more than one
    // buffer". KHR_mesh_quantization is required as well, but the message expected below names
    // only the other extension.
    constexpr std::string_view kMeshopt = R"({
        "asset": {"version": "2.0"},
        "extensionsUsed": ["EXT_meshopt_compression"],
        "extensionsRequired": ["EXT_meshopt_compression", "KHR_mesh_quantization"],
        "scenes": [{"name": "Stage", "nodes": [0]}],
        "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 1, "byteLength": 36, "byteStride": 12, "extensions": {"EXT_meshopt_compression":
                         {"buffer": 0, "byteLength": 16, "byteStride": 12, "count": 3, "mode": "ATTRIBUTES"}}}],
        "buffers": [{"byteLength": 16},
                    {"byteLength": 36, "extensions": {"EXT_meshopt_compression": {"fallback": true}}}]})";
    // The last case mixes in KHR_texture_transform, which is supported and so must be missing from
    // the list in the message.
    const std::pair<std::string, const char*> cases[] = {
        {Glb(std::string(kDraco), std::string(16, '\0')),
         "needs the extension KHR_draco_mesh_compression, which is not supported"},
        {Glb(std::string(kMeshopt), std::string(16, '\0')),
         "needs the extension EXT_meshopt_compression, which is not supported"},
        {Bundle(R"("skins")",
                R"("extensionsRequired": ["EXT_a", "KHR_texture_transform", "EXT_b"], "skins")"),
         "needs the extensions EXT_a, EXT_b, which"},
    };
    for (const auto& [bundle, message] : cases)
        EXPECT_THAT([&] { loader.Load(bundle, "Stage"); }, ThrowsMessage<Error>(HasSubstr(message)));
}

TEST_F(GltfLoaderTest, ChangedDigitsAreRejectedOrHarmless) {
    LookFrom({0, 0, -5}, {});
    const std::string sample = Bundle();
    // The seed is fixed and the standard defines this generator's numbers, so a round that fails
    // does so again in the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 1500; ++round) {
        std::string bundle = sample;
        for (int change = 0; change < 2; ++change) {
            // The search starts at a random byte and takes the next digit, be it in the JSON, the
            // picture's base64 or a byte of the binary chunk that happens to be one. It finds
            // nothing if no digit follows, and that change is left out.
            const std::size_t digit = bundle.find_first_of("0123456789", random() % bundle.size());
            if (digit != std::string::npos) bundle[digit] = static_cast<char>('0' + random() % 10);
        }
        // Only Error counts as a refusal; another exception would escape and fail the test.
        try {
            loader.Load(bundle, "Stage").Instantiate(scene()).Destroy();
        } catch (const Error&) {
        }
        // Drawing is slow, so only every 50th round does it, 30 in all, while the others just run
        // the frames. The cast to void gives both branches the same type.
        round % 50 == 0 ? void(Shot()) : Frames();
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(GltfLoaderTest, TheDemoModelsStandOnTheGroundAndAreDrawn) {
    device.screen = {.width = 640, .height = 640};
    LookFrom({-0.7f, 1.1f, -1.75f}, {0, 0.42f, 0}).backgroundColor = Color::Rgb(0xDDE4EE);
    // LookFrom has just made the scene's only camera, so Main finds that one.
    Camera::Main(scene())->fieldOfView = 36;
    for (const auto& [file, name] : {std::pair{"lighthouse", "Lighthouse"},
                                     {"windmill", "Windmill"},
                                     {"clownfish", "Clownfish"},
                                     {"orrery", "Orrery"},
                                     {"rocket", "Rocket"},
                                     {"toy-car", "ToyCar"},
                                     {"toy-car-blue", "ToyCar"}}) {
        SCOPED_TRACE(file);
        // The path is relative, so the test has to run from the folder that contains demo.
        const std::string bundle = ReadFile(fmt::format("demo/files/{}.glb", file)).value();
        GameObject& model = loader.Load(bundle, name).Instantiate(scene());
        for (const Renderer* part : model.GetComponentsInChildren<Renderer>())
            EXPECT_GT(part->WorldBounds().min.y, -0.01f);
        // It is enough that the pixel is not the background's colour: something of the model
        // covers it, whatever it looks like.
        EXPECT_FALSE(Shows(Shot(file), {320, 230}, Color::Rgb(0xDDE4EE)));
        model.Destroy();
        // The frames let the destroyed model go before the next one is loaded, so that each
        // picture shows a single model.
        Frames();
    }
}

}  // namespace
}  // namespace quor::test
