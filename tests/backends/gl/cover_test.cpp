/*
 * Checks when a draw list hides the whole frame beneath it, and that the renderer then leaves out
 * the world. The first tests put the question to gl::CoversOpaquely, starting from a list that
 * covers and changing one thing at a time. The last one draws real frames and takes the count of
 * live assets as the sign of whether the world's mesh was uploaded.
 */
#include "backends/gl/cover.h"

#include <gtest/gtest.h>

#include "platform/engine/texture.h"
#include "world_test.h"

namespace quor::test {
namespace {

constexpr gl::PixelBox kFrame{{0, 0}, {200, 200}};

struct CoverCase {
    const char* name;
    DrawQuad quad;
    DrawState state;
    bool covers;
};

TEST(CoverTest, OnlyAPlainOpaqueQuadOverTheWholeFrameCovers) {
    const Rect whole{{0, 0}, {200, 200}};
    const auto picture = std::make_shared<Texture>(1, 1, Color::White());
    const CoverCase cases[] = {
        {"plain and opaque", {.rect = whole, .color = kBlue}, {}, true},
        {"larger than the frame", {.rect = {{-5, -5}, {300, 210}}, .color = kBlue}, {}, true},
        {"scissored to the frame", {.rect = whole, .color = kBlue}, {.clip = whole}, true},
        {"a pixel short", {.rect = {{0, 0}, {199, 200}}, .color = kBlue}, {}, false},
        {"translucent", {.rect = whole, .color = kBlue.WithAlpha(0.99f)}, {}, false},
        {"with round corners", {.rect = whole, .color = kBlue, .radius = 4}, {}, false},
        {"with a soft edge", {.rect = whole, .color = kBlue, .softness = 1}, {}, false},
        {"with a picture", {.rect = whole, .color = kBlue}, {.texture = picture}, false},
        {"scissored within", {.rect = whole, .color = kBlue}, {.clip = Rect{{0, 0}, {200, 100}}}, false},
        {"clipped to nothing", {.rect = whole, .color = kBlue}, {.clip = Rect{}}, false},
    };
    for (const auto& [name, quad, state, covers] : cases) {
        DrawList list;
        // This quad covers nothing, so the answer has to come from a later quad than the first.
        list.Add({.rect = {{10, 10}, {5, 5}}, .color = kRed}, {});  // a quad before it
        list.Add(quad, state);
        EXPECT_EQ(gl::CoversOpaquely(list, kFrame), covers) << name;
    }
}

TEST(CoverTest, AListInTheWorldOrTurnedDoesNotCover) {
    DrawList list;
    list.Add({.rect = {{-100, -100}, {400, 400}}, .color = kBlue}, {});
    ASSERT_TRUE(gl::CoversOpaquely(list, kFrame));

    DrawList turned = list;
    // At 0.01 radians the corners move by about 4 pixels, while the quad reaches 100 past the
    // frame, so it still hides everything. Any turn is refused nonetheless.
    turned.matrix = glm::rotate(Matrix4(1), 0.01f, Vector3(0, 0, 1));
    EXPECT_FALSE(gl::CoversOpaquely(turned, kFrame));
    DrawList inWorld = list;
    inWorld.overlay = false;
    EXPECT_FALSE(gl::CoversOpaquely(inWorld, kFrame));
    DrawList unfinished = list;
    // Three indices are a single triangle. The batch's count is cut with them, so that list and
    // batch still agree.
    unfinished.indices.resize(3);
    unfinished.batches.back().indexCount = 3;
    EXPECT_FALSE(gl::CoversOpaquely(unfinished, kFrame));
}

class HiddenWorldTest : public WorldTest {
protected:
    Bitmap ShotUnder(const Rect& screen) {
        DrawList list;
        list.Add({.rect = screen, .color = kBlue}, {});
        const DrawList* lists[] = {&list};
        graphics().DrawFrame(scene(), lists);
        return graphics().ReadFrame();
    }
};

TEST_F(HiddenWorldTest, AWorldUnderAnOpaqueScreenIsNotDrawnAndOneThatShowsIs) {
    Put(Paint("Unlit/Color", kRed), {}, Mesh::Quad());

    // The covered shot has to come first: once the open one has uploaded the mesh, a count of 0
    // would no longer show that the world was passed over.
    const Bitmap covered = ShotUnder({{0, 0}, {200, 200}});
    EXPECT_TRUE(Shows(covered, {100, 100}, kBlue));
    EXPECT_EQ(graphics().LiveAssetCount(), 0u) << "the quad's mesh was put on the GPU";

    const Bitmap open = ShotUnder({{0, 0}, {100, 200}});
    EXPECT_TRUE(Shows(open, {50, 100}, kBlue));
    EXPECT_TRUE(Shows(open, {130, 100}, kRed));
    EXPECT_EQ(graphics().LiveAssetCount(), 1u);
}

}  // namespace
}  // namespace quor::test
