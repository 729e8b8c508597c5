/*
 * Keeps GPU copies of textures and meshes, keyed by the asset's address and guarded by a token
 * that expires with the asset. Bind and GeometryOf both go through CopyOf, compare the stored
 * version with the asset's and upload only on a difference. A texture can have two copies, one
 * with straight and one with multiplied colours, each with a version of its own. The copies of
 * dead assets stay until Sweep, or until a new asset at the same address asks for one.
 */
#include "backends/gl/asset_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "backends/gl/mesh_vertices.h"
#include "backends/gl/premultiplication.h"
#include "platform/engine/mesh.h"
#include "platform/engine/texture.h"

namespace quor::gl {
namespace {

GLint WrapMode(TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) return GL_CLAMP_TO_EDGE;
    return wrap == TextureWrap::Mirror ? GL_MIRRORED_REPEAT : GL_REPEAT;
}

bool IsOpaque(const Bitmap& bitmap) {
    // Whole pixels at a time, which the compiler turns into vector code: every video picture comes by.
    std::uint32_t all = ~0u;
    // A bit survives only if it is set in every pixel, so the last byte stays 255 only when each
    // alpha is 255; a single 254 makes it 254. Copying in and casting back use the same byte
    // order, whatever the machine's. No pixels at all count as opaque.
    for (std::size_t i = 0; i < bitmap.pixels.size() / 4; ++i) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, &bitmap.pixels[4 * i], 4);
        all &= pixel;
    }
    return std::bit_cast<std::array<std::uint8_t, 4>>(all)[3] == 255;
}

// Drops rows and columns until no side is longer than `longest`.
Bitmap Thinned(const Bitmap& bitmap, int longest) {
    Bitmap thin(std::min(bitmap.width, longest), std::min(bitmap.height, longest));
    // The wide type keeps the products below from overflowing. Shrinking 5000 columns to 4096
    // makes column 4095 read 4095 * 5000 / 4096 = 4998. Each side is limited by itself, which does
    // no harm to texture coordinates, as they span the whole picture either way.
    for (std::int64_t y = 0; y < thin.height; ++y) {
        for (std::int64_t x = 0; x < thin.width; ++x)
            std::memcpy(thin.At(x, y),
                        bitmap.At(x * bitmap.width / thin.width, y * bitmap.height / thin.height), 4);
    }
    return thin;
}

}  // namespace

AssetCache::Copy& AssetCache::CopyOf(const GpuAsset& asset) {
    // The asset owns the token and the cache only watches it, so a dying asset touches neither the
    // map nor the GPU.
    if (!asset.gpuCopy) asset.gpuCopy = std::make_shared<char>();
    // A new asset may lie at the address of one that is gone.
    const auto found = copies.find(&asset);
    if (found != copies.end() && found->second.token.expired()) copies.erase(found);
    Copy& copy = copies[&asset];
    copy.token = asset.gpuCopy;
    return copy;
}

void AssetCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.second.token.expired(); });
}

void AssetCache::Bind(const Texture& texture, Alpha alpha) {
    Copy& copy = CopyOf(texture);
    std::unique_ptr<Picture>& picture = alpha == Alpha::Straight ? copy.straight : copy.multiplied;
    if (!picture) picture = std::make_unique<Picture>();
    glBindTexture(GL_TEXTURE_2D, picture->name);
    // The smaller levels are made during the upload, so a changed mipmap setting needs one even
    // when the pixels are the same.
    if (picture->version != texture.Version() || picture->mipmaps != texture.mipmaps)
        Upload(texture, alpha, *picture);

    // Filters and wrapping are set on each bind, since they can differ from the last one without a
    // new upload.
    const GLint near = texture.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.mipmaps && texture.smooth ? GL_LINEAR_MIPMAP_LINEAR : near);
    // A canvas never tiles a picture, and its edges must not take colour from the opposite side.
    const bool clamped = alpha == Alpha::Multiplied;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, clamped ? GL_CLAMP_TO_EDGE : WrapMode(texture.wrapU));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, clamped ? GL_CLAMP_TO_EDGE : WrapMode(texture.wrapV));
}

void AssetCache::Upload(const Texture& texture, Alpha alpha, Picture& picture) {
    const Bitmap* source = &texture.Pixels();
    Bitmap prepared;
    // Moves a changed picture into `prepared` and points `source` at it, so that the steps below
    // can follow one another and an unchanged texture is not copied.
    const auto replace = [&](Bitmap bitmap) { source = &(prepared = std::move(bitmap)); };
    GLint longest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
    if (source->Empty()) replace(Bitmap(1, 1));
    if (std::max(source->width, source->height) > longest) replace(Thinned(*source, longest));
    // Opaque pixels are the same in both forms, which spares most video pictures the conversion.
    if (texture.premultiplied != (alpha == Alpha::Multiplied) && !IsOpaque(*source)) {
        // The conversion works in place and must not touch the texture's own pixels; a thinned
        // picture is already a copy.
        if (source != &prepared) replace(*source);
        texture.premultiplied ? DivideByAlpha(prepared) : MultiplyByAlpha(prepared);
    }

    const auto& [width, height, pixels] = *source;
    // The same size reuses the storage, as with the successive pictures of a video.
    if (width == picture.width && height == picture.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    picture.version = texture.Version();
    picture.width = width;
    picture.height = height;
    picture.mipmaps = texture.mipmaps;
}

GeometryBuffer& AssetCache::GeometryOf(const Mesh& mesh) {
    Copy& copy = CopyOf(mesh);
    if (!copy.geometry) copy.geometry.emplace({3, 3, 2, 4, 2});  // as MeshVertex
    // Stores the new version and compares the old one in a single step.
    if (std::exchange(copy.geometryVersion, mesh.Version()) != mesh.Version()) {
        std::vector<std::uint32_t> indices;
        // Sub-meshes of 6 and 3 indices end up at 0 and 6, so a caller finds the start of one by
        // adding up the lengths before it.
        for (const auto& subMesh : mesh.subMeshes)
            indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        const std::vector<MeshVertex> vertices = VerticesOf(mesh);
        copy.geometry->SetVertices(std::as_bytes(std::span(vertices)));
        copy.geometry->SetIndices(indices);
    }
    return *copy.geometry;
}

}  // namespace quor::gl
