/*
 * Draws one sub-mesh at a time: the surface and the mesh choose a shader variant, Prepare fills in
 * its maps and surface values, and Draw adds the matrices, picks the geometry and sets blending,
 * depth writes and culling. The tables at the top tie each map of a surface to its defines and
 * uniforms. Draw sets these states anew on each call, so it does not depend on the item before.
 */
#include "backends/gl/mesh_painter.h"

#include <algorithm>

#include "backends/gl/surface_shader.h"
#include "platform/engine/mesh.h"

namespace quor::gl {
namespace {

constexpr float kSlices = 9.6f;

// In the order of the shader's uniform arrays.
struct Map {
    const Texture* Surface::*texture;
    MapUv Surface::*uv;
    const char* define;
    // Empty for the base map, whose coordinates are compared with themselves and so never differ.
    const char* uvDefine;  // for coordinates other than the base map's
    const char* sampler;
};
constexpr Map kMaps[] = {
    {&Surface::baseMap, &Surface::baseUv, "BASE_MAP ", "", "uBaseMap"},
    {&Surface::metallicRoughnessMap, &Surface::metallicRoughnessUv, "METALLIC_ROUGHNESS_MAP ",
     "METALLIC_ROUGHNESS_UV ", "uMetallicRoughnessMap"},
    {&Surface::bumpMap, &Surface::bumpUv, "BUMP_MAP ", "BUMP_UV ", "uBumpMap"},
    {&Surface::occlusionMap, &Surface::occlusionUv, "OCCLUSION_MAP ", "OCCLUSION_UV ", "uOcclusionMap"},
    {&Surface::emissionMap, &Surface::emissionUv, "EMISSION_MAP ", "EMISSION_UV ", "uEmissionMap"},
};

struct MapUniforms {
    const char* u;
    const char* v;
    const char* set;
};
// Entry i belongs to kMaps[i], so the two tables must keep the same order and length.
constexpr MapUniforms kMapUniforms[] = {{"uMapU[0]", "uMapV[0]", "uMapSet[0]"},
                                        {"uMapU[1]", "uMapV[1]", "uMapSet[1]"},
                                        {"uMapU[2]", "uMapV[2]", "uMapSet[2]"},
                                        {"uMapU[3]", "uMapV[3]", "uMapSet[3]"},
                                        {"uMapU[4]", "uMapV[4]", "uMapSet[4]"}};

std::string DefinesOf(const Surface& surface, const Mesh& mesh) {
    // In the order of Shading.
    constexpr const char* kShadings[] = {"UNLIT ", "DIFFUSE ", "", "GLASS ", "CLAY ", "SLICED "};
    // The words are always added in the same order, so equal features give equal text and the same
    // variant. A diffuse surface with a base map and a cutoff of 0.5, on a mesh with normals and
    // no colours, gives "DIFFUSE BASE_MAP CUTOFF ".
    std::string defines = kShadings[static_cast<int>(surface.shading)];
    for (const Map& map : kMaps) {
        if (!(surface.*map.texture)) continue;
        defines += map.define;
        if (surface.*map.uv != surface.baseUv) defines += map.uvDefine;
    }
    if (surface.cutoff > 0) defines += "CUTOFF ";
    if (mesh.normals.empty()) defines += "FACETED ";
    if (!mesh.colors.empty()) defines += "VERTEX_COLORS ";
    return defines;
}

// The cofactors: unlike the inverse, they exist also for a model that is scaled flat.
Matrix4 NormalMatrix(const Matrix4& matrix, bool mirrored) {
    // Dividing by the longest axis keeps the products below from overflowing or vanishing at
    // extreme scales, and the lower bound avoids a division by zero. Scale (2, 1, 0) leaves x =
    // (1, 0, 0), y = (0, 0.5, 0) and z = 0, whose cofactors still keep a normal along z. The
    // results are not of unit length.
    const float size =
        std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]), 1e-18f});
    const Vector3 x = matrix[0] / size, y = matrix[1] / size, z = matrix[2] / size;
    const Matrix4 cofactors(Vector4(glm::cross(y, z), 0), Vector4(glm::cross(z, x), 0),
                            Vector4(glm::cross(x, y), 0), Vector4());
    // Cofactors carry the sign of the determinant, so a mirrored matrix would turn the normals
    // inside out.
    return mirrored ? cofactors * -1.0f : cofactors;
}

bool IsMirrored(const Matrix4& matrix) {
    // The sign of the determinant: scale (-1, 1, 1) gives -1, while a flat scale gives 0 and
    // counts as not mirrored.
    return glm::dot(glm::cross(Vector3(matrix[0]), Vector3(matrix[1])), Vector3(matrix[2])) < 0;
}

}  // namespace

MeshPainter::MeshPainter(AssetCache& assets)
    : assets(assets), programs(kSurfaceVertexShader, kSurfaceFragmentShader) {}

Program& MeshPainter::Prepare(const Surface& surface, const Mesh& mesh) {
    Program& program = programs.Use(DefinesOf(surface, mesh));
    int unit = 0;
    for (std::size_t i = 0; i < std::size(kMaps); ++i) {
        const Map& map = kMaps[i];
        // The base coordinates are set even without a base map, since other maps that share them
        // get no define for their own.
        if (i > 0 && !(surface.*map.texture)) continue;
        const MapUv& uv = surface.*map.uv;
        program.Set(kMapUniforms[i].u, uv.u);
        program.Set(kMapUniforms[i].v, uv.v);
        program.Set(kMapUniforms[i].set, uv.set);
        if (!(surface.*map.texture)) continue;
        // Units are counted over the maps present: with only a bump and an emission map, these get
        // units 0 and 1.
        program.SelectSampler(map.sampler, unit++);
        assets.Bind(*(surface.*map.texture), Alpha::Straight);
    }
    program.Set("uColor", Vector4(surface.color.r, surface.color.g, surface.color.b, surface.color.a));
    program.Set("uEmission", Vector3(surface.emission.r, surface.emission.g, surface.emission.b));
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
    // The product with a point (x, y, z, 1) runs from 0 at the bottom of the bounds to kSlices at
    // the top. For a height of 2 that is 4.8 slices per unit.
    program.Set("uToSlices", Vector4(0, 1, 0, -placed.bounds.min.y) * slicesPerUnit);

    const GeometryBuffer* geometry = &posedGeometry;
    std::size_t first = 0;
    if (placed.posed.empty()) {
        geometry = &assets.GeometryOf(*placed.mesh);
        // The cached geometry is indexed across all sub-meshes in a row: after sub-meshes of 36
        // and 12 indices, the third starts at 48. The posed geometry gets only this sub-mesh's
        // indices, so there `first` stays 0.
        for (std::size_t i = 0; i < item.subMesh; ++i) first += placed.mesh->subMeshes[i].size();
    } else {
        posedGeometry.SetVertices(std::as_bytes(std::span(placed.posed)));
        posedGeometry.SetIndices(indices);
    }

    const bool blended = surface.IsBlended();
    (blended ? glEnable : glDisable)(GL_BLEND);
    // Blended surfaces are tested against depth but leave none, so they do not hide what is drawn
    // behind them later.
    glDepthMask(!blended);
    // Mirroring reverses the winding of each triangle on screen, so the front face is reversed
    // with it.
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
