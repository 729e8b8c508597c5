/*
 * Draws small scenes and lists, reads the frame back and compares single pixels with colours
 * worked out by hand. Most tests fill the scene through Put and Paint and take a Shot, while
 * ShotWith adds one draw list to the same scene. Beyond the look of a frame, the tests cover what
 * must outlast it: recovery after a failure, the frame left alone by a render off screen, and GPU
 * copies that live as long as their assets.
 */
#include <limits>
#include <thread>

#include "platform/core/errors.h"
#include "platform/engine/draw_list.h"
#include "world_test.h"

namespace quor::test {
namespace {

class GlGraphicsTest : public WorldTest {
protected:
    Bitmap ShotWith(const DrawList& list) {
        const DrawList* lists[] = {&list};
        graphics().DrawFrame(scene(), lists);
        return graphics().ReadFrame();
    }
};

TEST_F(GlGraphicsTest, BlendsFromFarToNearAndHidesWhatIsBehindTheOpaque) {
    // Nearer means a smaller z, so red lies before blue and blue before green. At x = 80 green
    // over black gives (0, 0.5, 0) and red over that (0.5, 0.25, 0). At x = 120 blue hides green,
    // and red over blue gives (0.5, 0, 0.5). Red is put in before green, so drawing in order of
    // creation would give another colour.
    Put(Paint("Unlit/Transparent", kRed.WithAlpha(0.5f)), {0, 0, -1});
    Put(Paint("Unlit/Transparent", kGreen.WithAlpha(0.5f)));
    Put(Paint("Unlit/Color", kBlue), {0.5f, 0, -0.5f});
    // Two white quads nearest to the camera would cover everything if drawn: one is hidden, the
    // other shows its back.
    Put(Paint("Unlit/Color"), {0, 0, -2}).hidden = true;
    Put(Paint("Unlit/Color"), {0, 0, -2}).transform().SetEulerAngles({0, 180, 0});
    const Bitmap picture = Shot();
    EXPECT_TRUE(Shows(picture, {80, 100}, {0.5f, 0.25f, 0, 1}));
    EXPECT_TRUE(Shows(picture, {120, 100}, {0.5f, 0, 0.5f, 1}));
}

TEST_F(GlGraphicsTest, SmoothsEdgesAgainstACameraPictureThatCoversTheScreen) {
    device.screen = {200, 400};
    camera.background = Quarters();
    // On a screen 400 high a unit is 200 pixels, so the quad is as wide as the screen, and 0.0025
    // moves it by half a pixel. Column 0 is then half black and half the red behind it. The wide
    // tolerance allows for the few samples that a pixel has.
    Put(Paint("Unlit/Color", Color::Black()), {0.0025f, 0, 0});
    const Bitmap picture = Shot();
    EXPECT_TRUE(Shows(picture, {0, 399}, kRed));
    EXPECT_TRUE(Shows(picture, {199, 399}, kGreen));
    EXPECT_TRUE(Shows(picture, {0, 250}, {0.5f, 0, 0, 1}, 0.26f));
}

TEST_F(GlGraphicsTest, DrawsSkinsWhereTheirBonesAreAndLines) {
    auto& skin = scene().CreateObject("skin").AddComponent<SkinnedMeshRenderer>();
    skin.sharedMesh = Mesh::Quad();
    // An index of 300 does not fit in a byte. The 301 entries all name one object, so moving it
    // through entry 0 moves bone 300 too.
    skin.sharedMesh->boneIndices.assign(4, {300, 0, 0, 0});
    skin.sharedMesh->boneWeights.assign(4, {1, 0, 0, 0});
    skin.sharedMaterials = {Paint("Unlit/Color", kRed)};
    skin.bones.assign(301, {scene().CreateObject("bone"), Matrix4(1)});
    skin.bones[0].object->transform().SetPosition({0.5f, 0.5f, 0});
    auto& line = scene().CreateObject("line").AddComponent<LineRenderer>();
    // The repeated point makes a piece of no length, which has no direction. A width of 0.1 is 10
    // pixels around y = 50, so 53 is inside the line and 57 outside.
    line.positions = {{-1, -0.5f, 0}, {1, -0.5f, 0}, {1, -0.5f, 0}};
    line.width = 0.1f;
    line.color = kGreen;

    const Bitmap picture = Shot();
    EXPECT_TRUE(Shows(picture, {180, 180}, kRed));
    EXPECT_TRUE(Shows(picture, {80, 80}, Color::Black()));
    EXPECT_TRUE(Shows(picture, {30, 53}, kGreen));
    EXPECT_TRUE(Shows(picture, {30, 57}, Color::Black()));
}

TEST_F(GlGraphicsTest, PosesThatAreNotFiniteHarmNothingElse) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Put(Paint("Unlit/Color", kRed));
    // 3e38 is still finite, but overflows to infinity as soon as a matrix multiplies it by 2.
    for (const float bad : {nan, std::numeric_limits<float>::infinity(), 3e38f}) {
        Put(Paint("Glass"), {bad, 0, 0});
        Put(Paint(kLitShader), {0, 0, 1}).transform().SetLocalScale({bad, bad, 0});
    }
    EXPECT_TRUE(Shows(Shot(), {100, 100}, kRed));

    camera.transform().SetPosition({nan, 0, 0});
    DrawList overlay;
    overlay.Add({{{}, {50, 50}}, kGreen}, Matrix4(1), {});
    // The blue quad would cover the green one, so green at the end shows that a clip with NaN lets
    // nothing through.
    overlay.Add({{{}, {50, 50}}, kBlue}, Matrix4(1), {.clip = Rect{{nan, 0}, {50, 50}}});
    EXPECT_TRUE(Shows(ShotWith(overlay), {25, 25}, kGreen));
}

// A frame that failed is no frame shown: the same frame is tried again, rather than passed over as unchanged.
TEST_F(GlGraphicsTest, TriesAFrameThatFailedToDrawAgain) {
    Put(Paint("Unlit/Color", kRed));
    device.screen = {1 << 20, 200};
    for (int time = 0; time < 2; ++time) EXPECT_THROW(graphics().DrawFrame(scene(), {}), Error) << time;
    device.screen = {200, 200};
    EXPECT_TRUE(Shows(Shot(), {100, 100}, kRed));
}

TEST_F(GlGraphicsTest, RendersOnlyItsSubjectOffScreenAndLeavesTheFrame) {
    camera.subject = Put(Paint("Unlit/Transparent", kRed.WithAlpha(0.5f)));
    // Blue stands nearer than the subject and would hide it if it were drawn. The half-clear red
    // expected below also shows that colours come back without alpha multiplied in.
    Put(Paint("Unlit/Color", kBlue), {0, 0, -1});
    const Bitmap frame = Shot();
    camera.targetSize = {64, 32};
    camera.backgroundColor = Color::Clear();

    const Bitmap picture = graphics().Render(camera);
    EXPECT_EQ(picture.width, 64);
    EXPECT_TRUE(Shows(picture, {32, 16}, kRed.WithAlpha(0.5f)));
    EXPECT_TRUE(Shows(picture, {2, 2}, Color::Clear()));
    EXPECT_TRUE(graphics().ReadFrame().pixels == frame.pixels);

    camera.targetSize = {1e9f, 32};
    EXPECT_THROW(graphics().Render(camera), Error);
}

TEST_F(GlGraphicsTest, CopiesFollowTheirAssetsAndGoWithThem) {
    auto texture = std::make_shared<Texture>(1, 1, kRed);
    auto material = Paint("Unlit/Texture");
    material->SetMainTexture(texture);
    GameObject& quad = Put(std::move(material));
    EXPECT_TRUE(Shows(Shot(), {100, 100}, kRed));
    // The same texture gets new pixels, so its GPU copy must be replaced and not joined by
    // another: the count stays at 2, the mesh and the texture.
    texture->SetPixels(Texture(40000, 1, kGreen).Pixels());
    EXPECT_TRUE(Shows(Shot(), {100, 100}, kGreen)) << "longer than any GPU takes";
    EXPECT_EQ(graphics().LiveAssetCount(), 2u);

    quad.Destroy();
    Frames();
    EXPECT_EQ(graphics().LiveAssetCount(), 1u);
    // The last reference goes on a thread where no GL context is current, yet the count has to
    // fall without another frame.
    std::thread([&] { texture.reset(); }).join();
    EXPECT_EQ(graphics().LiveAssetCount(), 0u);
}

TEST_F(GlGraphicsTest, DrawsShapesClipsAndMasksAlikeOverTheScreenAndInTheWorld) {
    DrawList list;
    const Matrix4 same(1);
    list.Add({.rect = {{0, 0}, {60, 60}}, .color = kRed, .radius = 30}, same, {});
    list.Add({.rect = {{70, 0}, {60, 60}}, .color = kGreen, .border = 5}, same, {});
    list.Add({.rect = {{150, 10}, {40, 40}}, .softness = 10}, same, {});
    list.Add({{{0, 70}, {60, 60}}, kBlue}, same, {.clip = Rect{{0, 70}, {30, 60}}});
    const DrawMask mask{.rect = {{70, 70}, {60, 60}}, .radius = 20, .texture = Quarters()};
    list.Add({{{60, 60}, {80, 80}}, kRed}, same, {.mask = std::make_shared<DrawMask>(mask)});

    const Color black = Color::Black();
    // The points sit close to the edges they test. (4, 4) is 37 from the middle of a circle of
    // radius 30, and (71, 128) is 26 from the centre of a mask corner of radius 20. (115, 85)
    // falls on the mask texture's transparent quarter.
    const std::pair<Vector2, Color> expected[] = {{{30, 30}, kRed},
                                                  {{4, 4}, black},
                                                  {{72, 30}, kGreen},
                                                  {{100, 30}, black},
                                                  {{170, 30}, Color::White()},
                                                  {{150, 30}, {0.54f, 0.54f, 0.54f, 1}},
                                                  {{28, 100}, kBlue},
                                                  {{32, 100}, black},
                                                  {{85, 115}, kRed},
                                                  {{115, 85}, black},
                                                  {{71, 128}, black},
                                                  {{65, 100}, black}};
    for (const bool overlay : {true, false}) {
        list.overlay = overlay;
        // In the world the list is scaled by 0.01 and moved by -1, so its point (100, 100) lands
        // on the origin, which is pixel (100, 100). One table of points thus serves both.
        list.matrix = overlay ? same : Compose({-1, -1, 0}, {}, Vector3(0.01f));
        const Bitmap picture = ShotWith(list);
        for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(picture, point, color)) << overlay;
    }

    Put(Paint("Unlit/Color", kGreen), {0, 0, -1});
    EXPECT_TRUE(Shows(ShotWith(list), {85, 115}, kGreen));
}

}  // namespace
}  // namespace quor::test
