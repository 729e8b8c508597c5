#include "backends/gl/frame_record.h"

#include <bit>
#include <cstring>
#include <functional>
#include <utility>

#include "platform/engine/draw_list.h"
#include "world_test.h"

namespace quor::test {
namespace {

// A world of each thing that drawing reads: a textured quad, a line, a skin, and a canvas in the world and
// one over it, each with a clipped and a masked batch.
class FrameRecordTest : public WorldTest {
protected:
    FrameRecordTest() {
        auto material = Paint("Unlit/Texture");
        material->SetMainTexture(texture);
        quad = &Put(std::move(material));

        line.positions = {{-1, -0.5f, 0}, {1, -0.5f, 0}};
        line.width = 0.1f;

        skin.sharedMesh = Mesh::Quad();
        skin.sharedMesh->boneIndices.assign(4, {0, 0, 0, 0});
        skin.sharedMesh->boneWeights.assign(4, {1, 0, 0, 0});
        skin.sharedMaterials = {Paint("Unlit/Color", kRed)};
        skin.bones.assign(1, {bone, Matrix4(1)});

        world.overlay = false;
        world.matrix = Compose({-1, -1, 0}, {}, Vector3(0.01f));
        world.object = &scene().CreateObject("canvas");
        for (DrawList* list : {&world, &overlay}) {
            list->Add({{{0, 0}, {50, 50}}, kBlue}, {.clip = Rect{{0, 0}, {30, 50}}});
            list->Add({{{60, 0}, {50, 50}}, kGreen}, {.mask = Mask(10)});
        }
        Frames();
    }

    static std::shared_ptr<const DrawMask> Mask(float radius) {
        return std::make_shared<DrawMask>(DrawMask{.rect = {{60, 0}, {50, 50}}, .radius = radius});
    }

    bool Write() {
        const DrawList* lists[] = {&world, &overlay};
        return record.Write(&camera, lists, size);
    }

    std::shared_ptr<Texture> texture = Quarters();
    GameObject* quad = nullptr;
    LineRenderer& line = scene().CreateObject("line").AddComponent<LineRenderer>();
    SkinnedMeshRenderer& skin = scene().CreateObject("skin").AddComponent<SkinnedMeshRenderer>();
    GameObject& bone = scene().CreateObject("bone");
    DrawList world, overlay;
    glm::ivec2 size{200, 200};
    gl::FrameRecord record;
};

TEST_F(FrameRecordTest, ChangesWithWhatChangesThePictureAndOnlyThen) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the size", [&] { size.x += 1; }},
        {"the camera's pose",
         [&] {
             camera.transform().SetPosition({0, 0.01f, -5});
         }},
        {"the camera's projection", [&] { camera.fieldOfView += 1; }},
        {"the camera's colour", [&] { camera.backgroundColor = kRed; }},
        {"a model's place",
         [&] {
             quad->transform().SetPosition({0.01f, 0, 0});
         }},
        {"a line's points", [&] { line.positions[1].y += 0.01f; }},
        {"a bone's pose",
         [&] {
             bone.transform().SetPosition({0.01f, 0, 0});
         }},
        {"a material's colour", [&] { skin.sharedMaterials[0]->SetMainColor(kGreen); }},
        {"a texture's pixels", [&] { texture->SetPixel(1, 0, kRed); }},
        {"a world canvas's matrix", [&] { world.matrix[3].x += 0.01f; }},
        {"an overlay's matrix", [&] { overlay.matrix[3].x += 1; }},
        {"a vertex", [&] { overlay.vertices[0].color = kRed; }},
        {"a clip in the world", [&] { world.batches[0].state.clip->size.x -= 1; }},
        {"a clip over it", [&] { overlay.batches[0].state.clip->size.x -= 1; }},
        {"a mask in the world", [&] { world.batches[1].state.mask = Mask(11); }},
        {"a mask over it", [&] { overlay.batches[1].state.mask = Mask(11); }},
        {"a renderer more",
         [&] {
             Put(Paint("Unlit/Color"), {0, 0, 1});
         }},
        {"a renderer less", [&] { line.SetEnabled(false); }},
    };
    ASSERT_TRUE(Write());
    EXPECT_FALSE(Write()) << "the same frame";
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(Write()) << what;
        EXPECT_FALSE(Write()) << what << ", the frame after";
    }

    // Whatever the camera cannot see is not part of its picture.
    camera.subject = bone;
    ASSERT_TRUE(Write());
    world.matrix[3].y += 0.01f;
    line.positions[0].y += 0.01f;
    EXPECT_FALSE(Write());
}

// Were a list written without its length, the bytes of a renderer could be read as those of a canvas. Here a
// line whose place, width and colour are chosen so makes a frame with that line write what another frame,
// with an overlay instead, writes when the lengths are left out. The forgery follows the order in which
// the record writes, so the record that leaves them out shows that it still collides.
using FrameRecordLengthsTest = WorldTest;

TEST_F(FrameRecordLengthsTest, TwoFramesThatDifferNeverWriteAlike) {
    LineRenderer& line = scene().CreateObject("line").AddComponent<LineRenderer>();
    line.transform().SetLocalScale({std::bit_cast<float>(0x3F800001u), 1, 1});
    line.width = std::bit_cast<float>(1u);  // with the colour's red: a count of one index
    line.color = {0, 1, 0, 0};              // green, that index; blue and alpha: no batches
    const Matrix4 place = line.transform().LocalToWorld();
    std::byte placeBytes[sizeof place + 1];
    std::memcpy(placeBytes, &place, sizeof place);
    placeBytes[sizeof place] = std::byte{1};  // the line's kind
    ASSERT_EQ(placeBytes[0], std::byte{1}) << "the place begins as an overlay would";

    DrawList overlay;
    std::memcpy(&overlay.matrix, placeBytes + 1, sizeof overlay.matrix);
    overlay.indices = {std::bit_cast<std::uint32_t>(1.0f)};

    const DrawList* lists[] = {&overlay};
    for (const auto lengths : {gl::FrameRecord::Lengths::Written, gl::FrameRecord::Lengths::LeftOut}) {
        const bool written = lengths == gl::FrameRecord::Lengths::Written;
        gl::FrameRecord record(lengths);
        line.SetEnabled(true);
        ASSERT_TRUE(record.Write(&camera, {}, {200, 200}));
        line.SetEnabled(false);
        EXPECT_EQ(record.Write(&camera, lists, {200, 200}), written)
            << (written ? "the lengths tell the frames apart"
                        : "without the lengths the frames no longer collide: make the forgery again "
                          "in the order that the record now writes");
    }
}

}  // namespace
}  // namespace quor::test
