#include "backends/gl/mesh_painter.h"

#include <algorithm>

#include "backends/gl/surface_shader.h"
#include "platform/engine/mesh.h"

namespace quor::gl {
namespace {

constexpr float kSlices = 9.6f;

struct Map {
    const Texture* Surface::*texture;
    const char* define;
    const char* sampler;
};
constexpr Map kMaps[] = {
    {&Surface::baseMap, "BASE_MAP ", "uBaseMap"},
    {&Surface::metallicRoughnessMap, "METALLIC_ROUGHNESS_MAP ", "uMetallicRoughnessMap"},
    {&Surface::bumpMap, "BUMP_MAP ", "uBumpMap"},
    {&Surface::occlusionMap, "OCCLUSION_MAP ", "uOcclusionMap"},
    {&Surface::emissionMap, "EMISSION_MAP ", "uEmissionMap"},
};

std::string DefinesOf(const Surface& surface, const Mesh& mesh) {
    // In the order of Shading.
    constexpr const char* kShadings[] = {"UNLIT ", "DIFFUSE ", "", "GLASS ", "CLAY ", "SLICED "};
    std::string defines = kShadings[static_cast<int>(surface.shading)];
    for (const Map& map : kMaps) {
        if (surface.*map.texture) defines += map.define;
    }
    if (surface.cutoff > 0) defines += "CUTOFF ";
    if (mesh.normals.empty()) defines += "FACETED ";
    if (!mesh.colors.empty()) defines += "VERTEX_COLORS ";
    return defines;
}

// The cofactors: unlike the inverse, they exist also for a model that is scaled flat.
Matrix4 NormalMatrix(const Matrix4& matrix, bool mirrored) {
    const float size =
        std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]), 1e-18f});
    const Vector3 x = matrix[0] / size, y = matrix[1] / size, z = matrix[2] / size;
    const Matrix4 cofactors(Vector4(glm::cross(y, z), 0), Vector4(glm::cross(z, x), 0),
                            Vector4(glm::cross(x, y), 0), Vector4());
    return mirrored ? cofactors * -1.0f : cofactors;
}

bool IsMirrored(const Matrix4& matrix) {
    return glm::dot(glm::cross(Vector3(matrix[0]), Vector3(matrix[1])), Vector3(matrix[2])) < 0;
}

}  // namespace

MeshPainter::MeshPainter(AssetCache& assets)
    : assets(assets), programs(kSurfaceVertexShader, kSurfaceFragmentShader) {}

Program& MeshPainter::Prepare(const Surface& surface, const Mesh& mesh) {
    Program& program = programs.Use(DefinesOf(surface, mesh));
    int unit = 0;
    for (const Map& map : kMaps) {
        if (!(surface.*map.texture)) continue;
        program.SelectSampler(map.sampler, unit++);
        assets.Bind(*(surface.*map.texture), Alpha::Straight);
    }
    program.Set("uColor", Vector4(surface.color.r, surface.color.g, surface.color.b, surface.color.a));
    program.Set("uEmission", Vector3(surface.emission.r, surface.emission.g, surface.emission.b));
    program.Set("uTilingAndOffset", surface.tilingAndOffset);
    program.Set("uOpacity", surface.opacity);
    program.Set("uOwnAlpha", surface.blendsOwnAlpha ? 1.0f : 0.0f);
    program.Set("uCutoff", surface.cutoff);
    program.Set("uMetallic", surface.metallic);
    program.Set("uRoughness", surface.roughness);
    program.Set("uGlow", surface.glow);
    program.Set("uAmbient", surface.ambient);
    program.Set("uBumpScale", surface.bumpScale);
    program.Set("uOcclusionStrength", surface.occlusionStrength);
    return program;
}

void MeshPainter::Draw(const ViewItem& item, const SceneView& view) {
    const PlacedMesh& placed = *item.placed;
    const Surface& surface = item.surface;
    const auto& indices = placed.mesh->subMeshes[item.subMesh];
    const Matrix4 toView = view.toView * placed.toWorld;
    const bool mirrored = IsMirrored(toView);
    const float slicesPerUnit = kSlices / std::max(placed.bounds.Size().y, 1e-6f);

    Program& program = Prepare(surface, *placed.mesh);
    program.Set("uToView", toView);
    program.Set("uNormalToView", NormalMatrix(toView, mirrored));
    program.Set("uProjection", view.projection);
    program.Set("uToSlices", Vector4(0, 1, 0, -placed.bounds.min.y) * slicesPerUnit);

    const GeometryBuffer* geometry = &posedGeometry;
    std::size_t first = 0;
    if (placed.posed.empty()) {
        geometry = &assets.GeometryOf(*placed.mesh);
        for (std::size_t i = 0; i < item.subMesh; ++i) first += placed.mesh->subMeshes[i].size();
    } else {
        posedGeometry.SetVertices(std::as_bytes(std::span(placed.posed)));
        posedGeometry.SetIndices(indices);
    }

    const bool blended = surface.IsBlended();
    (blended ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(!blended);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    (surface.doubleSided && !blended ? glDisable : glEnable)(GL_CULL_FACE);
    if (surface.doubleSided && blended) {
        // The far side of a see-through thing comes first.
        glCullFace(GL_FRONT);
        geometry->Draw(first, indices.size());
    }
    glCullFace(GL_BACK);
    geometry->Draw(first, indices.size());
}

}  // namespace quor::gl
