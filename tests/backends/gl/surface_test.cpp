/*
 * Checks how materials look on quads, cubes and spheres: light, texture mapping, each property of
 * the lit shader, and the difference between shaders. Lit colours depend on the shading, so most
 * checks compare a pixel with another channel, another place or an earlier shot instead of a fixed
 * value. Where many cases share one material, it is set back to a plain copy before each, so that
 * no case inherits the change of the one before.
 */
#include <algorithm>
#include <iterator>

#include "platform/engine/material_properties.h"
#include "support/screen/sphere.h"
#include "world_test.h"

namespace quor::test {
namespace {

using SurfaceTest = WorldTest;
using namespace property;

TEST_F(SurfaceTest, ATexturedModelIsUprightAndLitFromAbove) {
    const auto material = Paint(kLitShader);
    material->SetMainTexture(Quarters());
    GameObject& cube = Put(material, {}, Mesh::Cube());
    const Bitmap front = Shot();
    // Light scales the texture's colours, so only the lead of one channel over another is checked.
    EXPECT_GT(PixelAt(front, {75, 125}).r, PixelAt(front, {75, 125}).g + 0.4f);
    EXPECT_GT(PixelAt(front, {125, 125}).g, PixelAt(front, {125, 125}).r + 0.4f);
    EXPECT_GT(PixelAt(front, {75, 75}).b, PixelAt(front, {75, 75}).r + 0.4f);
    EXPECT_TRUE(Shows(front, {20, 100}, Color::Black()));

    // Half a texture to the side brings the green quarter to where the red one was.
    material->SetTextureOffset(kBaseMap, {0.5f, 0});
    EXPECT_TRUE(Shows(Shot(), {75, 125}, PixelAt(front, {125, 125}), 0.1f));

    material->SetMainTexture(nullptr);
    cube.transform().SetEulerAngles({45, 0, 0});
    const Bitmap tilted = Shot();
    EXPECT_GT(PixelAt(tilted, {100, 130}).r, PixelAt(tilted, {100, 70}).r + 0.2f);
    // A scale of -1 reverses the winding of the triangles. Unless culling and normals allow for
    // that, the cube would show its inside or be lit from the wrong side.
    cube.transform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Shows(Shot(), {100, 130}, PixelAt(tilted, {100, 130}))) << "mirrored";
    cube.GetComponent<MeshFilter>()->sharedMesh->normals.clear();
    EXPECT_TRUE(Shows(Shot(), {100, 130}, PixelAt(tilted, {100, 130}))) << "without normals";
}

TEST_F(SurfaceTest, EachPropertyMakesALitSurfaceBrighterOrDarker) {
    const auto map = [](std::string_view name, Color color) {
        return [=](Material& material) { material.SetTexture(name, std::make_shared<Texture>(1, 1, color)); };
    };
    const auto number = [](std::string_view name, float value) {
        return [=](Material& material) { material.SetFloat(name, value); };
    };
    // The sign says which way red should move: 1 for brighter, -1 for darker. The change is
    // multiplied by it, so a fall from 0.6 to 0.5 with -1 counts as 0.1 and one threshold serves
    // all cases.
    const struct {
        const char* what;
        std::function<void(Material&)> change;
        float sign;
    } cases[] = {
        {"normals up", map(kBumpMap, {0.5f, 0.85f, 0.85f, 1}), 1},
        {"normals right", map(kBumpMap, {0.9f, 0.5f, 0.8f, 1}), -1},
        {"occlusion map", map(kOcclusionMap, Color::Black()), -1},
        {"emission", [](Material& material) { material.SetColor(kEmissionColor, kRed); }, 1},
        {"glow", number(kEmission, 1), 1},
        {"occlusion", number(kOcclusion, 0), -1},
        {"alpha", number(kAlpha, 0.5f), -1},
    };
    // A middle grey leaves room to become both brighter and darker.
    const auto material = Paint(kLitShader, Color::Rgb(0xA0A0A0));
    Put(material);
    const Material plain = *material;
    const float before = PixelAt(Shot(), {100, 100}).r;
    for (const auto& [what, change, sign] : cases) {
        // The assignment runs first and yields the material itself, so each change starts from the
        // plain state.
        change(*material = plain);
        EXPECT_GT((PixelAt(Shot(), {100, 100}).r - before) * sign, 0.04f) << what;
    }
    *material = plain;
    // An alpha of 0.5 is below the threshold of 0.6, so the whole quad is cut away, not blended.
    material->SetFloat(kAlpha, 0.5f);
    material->SetFloat(kAlphaClipThreshold, 0.6f);
    EXPECT_TRUE(Shows(Shot(), {100, 100}, Color::Black()));
}

// Each map is a picture of two pixels: one on the left that changes little, one on the right that does.
TEST_F(SurfaceTest, EveryMapIsReadWhereItsOwnMappingSays) {
    const struct {
        std::string_view map;
        Color plain, marked;
    } maps[] = {
        {kBumpMap, {0.5f, 0.5f, 1, 1}, {0.9f, 0.5f, 0.8f, 1}},
        {kOcclusionMap, Color::White(), Color::Black()},
        {kEmissionMap, Color::Black(), Color::White()},
        {kMetallicRoughnessMap, {0, 1, 0, 1}, {0, 0.2f, 1, 1}},
    };
    // Both lead the whole quad to the right pixel; a normal map needs u and v to change across it.
    const auto toTheRight = [](Vector2 uv) { return Vector2(0.625f + uv.x / 4, uv.y); };
    // The second set holds what toTheRight made of the first, and the other mapping does the same
    // sum as a matrix. A u of 0 becomes 0.625 and a u of 1 becomes 0.875, both within the right
    // pixel, which spans 0.5 to 1.
    const TextureMapping secondSet{.uvSet = 1};
    const TextureMapping moved{.transform =
                                   glm::mat3x2(Vector2(0.25f, 0), Vector2(0, 1), Vector2(0.625f, 0))};
    const auto quad = Mesh::Quad();
    const auto difference = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };

    const auto material = Paint(kLitShader, Color::Rgb(0x3C8CE6));
    Put(material, {}, quad);
    const Material plain = *material;
    for (const auto& [map, unmarked, marked] : maps) {
        auto picture = std::make_shared<Texture>(2, 1, unmarked);
        picture->SetPixel(1, 0, marked);
        // Smoothing would mix the two pixels and blur the difference that is measured.
        picture->smooth = false;
        picture->isColor = map == kEmissionMap;
        *material = plain;
        material->SetTexture(map, picture);
        // Both only where the map says so.
        if (map == kEmissionMap) material->SetColor(kEmissionColor, Color::White());
        if (map == kMetallicRoughnessMap) material->SetFloat(kMetallic, 1);
        quad->uvs2.clear();
        std::ranges::transform(quad->uvs, std::back_inserter(quad->uvs2), toTheRight);
        // The mesh's arrays are edited in place, so it has to be told, or the GPU could keep
        // drawing the old coordinates.
        quad->MarkChanged();
        // The quad spans x = 50 to 150, so x = 75 has a u of about 0.25 and reads the left pixel
        // until a mapping says otherwise.
        const Color before = PixelAt(Shot(), {75, 100});
        for (const TextureMapping& mapping : {secondSet, moved}) {
            material->SetTextureMapping(map, mapping);
            EXPECT_GT(difference(PixelAt(Shot(), {75, 100}), before), 0.04f)
                << map << " set " << mapping.uvSet;
        }
        // The mapping still asks for the second set, which is now empty. The first set must step
        // in, which gives the same pixel as before any mapping.
        quad->uvs2.clear();
        quad->MarkChanged();
        material->SetTextureMapping(map, secondSet);
        EXPECT_LT(difference(PixelAt(Shot(), {75, 100}), before), 0.01f)
            << map << ": without a second set, the first";
    }
}

TEST_F(SurfaceTest, EveryShaderHasALookOfItsOwn) {
    const char* names[] = {"Universal Render Pipeline/Lit",
                           "Legacy Shaders/Diffuse",
                           "Unlit/Color",
                           "Unlit/Texture",
                           "Unlit/Transparent",
                           "Unlit/Transparent Cutout",
                           "Sprites/Default",
                           "Sliced",
                           "Glass",
                           "MatCap/Vertex/Plain",
                           "Shader Graphs/Silver",
                           "Shader Graphs/Platinum",
                           "Shader Graphs/Gold",
                           "Shader Graphs/Brass",
                           "Shader Graphs/Iron",
                           "Shader Graphs/Aluminium",
                           "Shader Graphs/Copper",
                           "Shader Graphs/Plastic_matte",
                           "Shader Graphs/Plastic_glossy",
                           "Shader Graphs/Plastic_transparent"};
    const auto material = Paint(kLitShader, Color::Rgb(0x3C8CE6));
    const auto stripes = std::make_shared<Texture>(8, 1);
    // An alpha of 0.3 on every other stripe helps to tell apart shaders that blend, cut out or
    // ignore alpha.
    for (int x = 0; x < 8; x += 2) stripes->SetPixel(x, 0, {0.8f, 0.8f, 0.8f, 0.3f});
    stripes->smooth = false;
    material->SetMainTexture(stripes);
    material->SetFloat(kSmoothness, 0.6f);
    Put(material, {}, Sphere(32)).transform().SetLocalScale(Vector3(1.7f));
    camera.backgroundColor = Color::Rgb(0x50555E);

    std::vector<Bitmap> looks;
    Bitmap sheet(1000, 800);
    for (const char* name : names) {
        material->shader = Shader::Find(name);
        const Bitmap look = Shot();
        // Each look is compared with all earlier ones, so every pair is checked once. The count is
        // of channel bytes, not pixels: a look has 200 x 200 x 4 = 160,000 of them, and more than
        // 1000 must differ by over 8.
        for (std::size_t other = 0; other < looks.size(); ++other) {
            int differing = 0;
            for (std::size_t i = 0; i < look.pixels.size(); ++i)
                differing += std::abs(look.pixels[i] - looks[other].pixels[i]) > 8;
            EXPECT_GT(differing, 1000) << name << " and " << names[other];
        }
        // The sheet has 5 columns and 4 rows. Look 12 goes to column 2 and row 2, at (400, 400). A
        // 21st shader would start at y = 800, past the end, so the sheet has to grow with the list
        // of names.
        const int place = looks.size();
        for (int y = 0; y < 200; ++y)
            std::copy_n(look.At(0, y), 200 * 4, sheet.At(place % 5 * 200, place / 5 * 200 + y));
        looks.push_back(look);
    }
    KeepPicture(sheet, "shaders");

    // Index 12 is the place of "Shader Graphs/Gold" in the names, so adding or moving a name
    // before it changes which look is tested.
    const Color gold = PixelAt(looks[12], {100, 110});
    EXPECT_TRUE(gold.r > gold.g && gold.g > gold.b + 0.2f) << ToHtmlStringRGBA(gold);
}

}  // namespace
}  // namespace quor::test
