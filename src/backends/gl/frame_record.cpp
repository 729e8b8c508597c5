/*
 * Turns what a frame is drawn from into a run of bytes and compares that run, as it grows, with
 * the one kept from the last frame. Write resets the cursor and sends the size, the camera, the
 * renderers it sees and the canvases through the Put methods, which all end in PutBytes. While the
 * bytes agree nothing is copied; from the first difference on, values replace the old bytes.
 * Values must go in a fixed order, since they are compared by position alone.
 */
#include "backends/gl/frame_record.h"

#include <cstring>

#include "backends/gl/scene_view.h"
#include "backends/gl/surface.h"
#include "platform/engine/camera.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/enabled_set.h"
#include "platform/engine/mesh.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture.h"

namespace quor::gl {
namespace {

// Written as bytes, so they must have none that hold nothing.
static_assert(sizeof(DrawVertex) == 16 * sizeof(float));
static_assert(sizeof(Rect) == 4 * sizeof(float));
static_assert(sizeof(Matrix4) == 16 * sizeof(float));
static_assert(sizeof(MapUv) == 7 * sizeof(float));

enum class RendererKind : std::uint8_t { Mesh, Line, Skinned, Other };

}  // namespace

bool FrameRecord::Write(const Camera* camera, DrawLists canvases, glm::ivec2 size) {
    written = 0;
    same = true;
    try {
        Put(size);
        Put(camera != nullptr);
        if (camera) {
            Put(camera->WorldToView());
            Put(camera->Projection());
            Put(camera->backgroundColor);
            PutTexture(camera->background.get());
            seen.clear();
            // Only renderers that the camera sees leave bytes, so a change to any other does not
            // count. They are written in the order of the set, so the same renderers in another
            // order make a different record.
            for (const Renderer* renderer : camera->scene().Shared<EnabledSet<Renderer>>().All()) {
                if (CameraSees(*camera, &renderer->gameObject())) seen.push_back(renderer);
            }
            PutLength(seen.size());
            for (const Renderer* renderer : seen) PutRenderer(*renderer);
        }
        PutLength(canvases.size());
        for (const DrawList* canvas : canvases) PutCanvas(*canvas, camera);
    } catch (...) {
        // Half a record must never pass for the whole of a later frame.
        bytes.clear();
        throw;
    }
    // The second test catches a frame that is only a beginning of the last one: if 900 bytes were
    // kept and the 700 written now all agree, `same` is still true, but 700 != 900 tells of the
    // change. The resize then drops the old tail.
    const bool changed = !same || written != bytes.size();
    bytes.resize(written);
    return changed;
}

void FrameRecord::PutBytes(const void* data, std::size_t count) {
    // An empty span may have no data at all, which memcmp must never see.
    if (count == 0) return;
    // The length is tested before memcmp, which would otherwise read past the kept bytes. After
    // Forget there are none, so the first value already differs.
    if (same && written + count <= bytes.size() && std::memcmp(bytes.data() + written, data, count) == 0) {
        written += count;
        return;
    }
    // One difference settles the answer, so the old tail may go: with 100 bytes kept, 40 written
    // and 4 that differ, the resize leaves 44, and later values are appended without comparing.
    same = false;
    bytes.resize(written + count);
    std::memcpy(bytes.data() + written, data, count);
    written += count;
}

void FrameRecord::PutLength(std::size_t length) {
    if (lengths == Lengths::Written) Put(length);
}

void FrameRecord::PutAsset(const GpuAsset* asset) {
    Put(asset ? asset->Serial() : 0);
    if (asset) Put(asset->Version());
}

void FrameRecord::PutTexture(const Texture* texture) {
    PutAsset(texture);
    if (!texture) return;
    // These settings are written beside the version, so that changing one of them alone is enough
    // to make the record differ.
    Put(texture->wrapU);
    Put(texture->wrapV);
    Put(texture->smooth);
    Put(texture->mipmaps);
    Put(texture->isColor);
    Put(texture->premultiplied);
}

void FrameRecord::PutSurface(const Surface& surface) {
    static_assert(sizeof(Surface) == 256, "write down the new member of Surface here");
    // The members go one by one because the surface holds texture addresses, which PutTexture
    // replaces by serial number and version.
    Put(surface.shading);
    Put(surface.color);
    for (const float value : {surface.opacity, surface.cutoff, surface.metallic, surface.roughness,
                              surface.glow, surface.ambient, surface.bumpScale, surface.occlusionStrength})
        Put(value);
    Put(surface.emission);
    for (const Texture* map : {surface.baseMap, surface.metallicRoughnessMap, surface.bumpMap,
                               surface.occlusionMap, surface.emissionMap})
        PutTexture(map);
    for (const MapUv& uv : {surface.baseUv, surface.metallicRoughnessUv, surface.bumpUv, surface.occlusionUv,
                            surface.emissionUv})
        Put(uv);
    Put(surface.blendsOwnAlpha);
    Put(surface.doubleSided);
}

void FrameRecord::PutRenderer(const Renderer& renderer) {
    Put(renderer.transform().LocalToWorld());
    if (const auto* rigid = dynamic_cast<const MeshRenderer*>(&renderer)) {
        Put(RendererKind::Mesh);
        PutAsset(rigid->GetMesh());
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        // The band turns towards the eye, which the view already holds.
        Put(RendererKind::Line);
        PutSpan(std::span(line->positions));
        Put(line->width);
        Put(line->color);
        // Leaves before the materials, which add nothing to a line's record.
        return;
    } else if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        Put(RendererKind::Skinned);
        PutAsset(skin->sharedMesh.get());
        // A moving skeleton leaves the mesh's serial number and version as they are, so the bone
        // matrices themselves have to be compared.
        const std::vector<Matrix4> bones = skin->BoneMatrices();
        PutSpan(std::span(bones));
    } else {
        Put(RendererKind::Other);
    }
    Put(renderer.sharedMaterials.size());
    for (const auto& material : renderer.sharedMaterials) {
        // An empty slot still writes its flag, so a material that moves from one slot to another
        // changes the bytes.
        Put(material != nullptr);
        if (material) PutSurface(Surface::Of(*material));
    }
}

void FrameRecord::PutCanvas(const DrawList& canvas, const Camera* camera) {
    Put(canvas.overlay);
    if (!canvas.overlay) {
        // A canvas in the scene that this camera does not draw leaves just two flags, so its
        // contents may change without a new frame. With no camera, that holds for every canvas
        // that is not an overlay.
        const bool seen =
            camera && CameraSees(*camera, canvas.object) && (!canvas.camera || canvas.camera == camera);
        Put(seen);
        if (!seen) return;
        Put(canvas.sortingOrder);
        Put(canvas.camera != nullptr);
    }
    Put(canvas.matrix);
    PutSpan(std::span(canvas.vertices));
    PutSpan(std::span(canvas.indices));
    Put(canvas.batches.size());
    for (const DrawBatch& batch : canvas.batches) {
        Put(batch.firstIndex);
        Put(batch.indexCount);
        PutTexture(batch.state.texture.get());
        Put(batch.state.clip.has_value());
        if (batch.state.clip) Put(*batch.state.clip);
        const DrawMask* mask = batch.state.mask.get();
        Put(mask != nullptr);
        if (!mask) continue;
        Put(mask->fromList);
        Put(mask->rect);
        Put(mask->radius);
        PutTexture(mask->texture.get());
        Put(mask->uv);
    }
}

}  // namespace quor::gl
