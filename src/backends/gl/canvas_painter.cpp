/*
 * Uploads a draw list's vertices and indices once and draws its batches in order, each with the
 * shader variant that its state needs. Prepare picks the variant by defines and fills in only the
 * uniforms it has. A clip becomes a scissor box where it stays an upright rectangle on the target,
 * and is worked out in the shader otherwise. Colours are multiplied by alpha from the vertex
 * shader on, so coverage, clip and mask each scale all four channels alike.
 */
#include "backends/gl/canvas_painter.h"

#include <algorithm>

namespace quor::gl {
namespace {

static_assert(sizeof(DrawVertex) == 16 * sizeof(float), "the painter's attributes must match DrawVertex");

// Texture rows start at the top, hence the flipped v. Clip positions stay in the list's own
// coordinates, before any matrix, and mask positions go through `uToMask`.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aFromCenter;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in vec3 aEdge;
uniform mat4 uToClip, uToMask;
out vec2 vUv, vFromCenter, vInList, vInMask;
out vec4 vColor;
flat out vec2 vHalfSize;
flat out vec3 vEdge;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = clamp(aColor, 0.0, 1.0);
    vColor.rgb *= vColor.a;
    vFromCenter = aFromCenter;
    vHalfSize = aHalfSize;
    vEdge = aEdge;
    vInList = aPosition.xy;
    vInMask = (uToMask * vec4(aPosition, 1.0)).xy;
}
)";

// For half size (10, 5) and radius 2, the point (10, 0) gives q = (2, -3) and a distance of 2 + 0
// - 2 = 0, right on the edge. Inside turns that into 0.5 and fades over one pixel: at 2 pixels per
// unit, -0.25 is fully in and 0.25 fully out. A border keeps only the band of that width within
// the edge. A half size of 0 marks a triangle without a shape, which lets both kinds share a
// batch.
constexpr std::string_view kFragmentShader = R"(
in vec2 vUv, vFromCenter, vInList, vInMask;
in vec4 vColor;
flat in vec2 vHalfSize;
flat in vec3 vEdge;  // radius, border, softness
uniform sampler2D uTexture, uMaskTexture;
uniform vec4 uClip, uMaskRect, uMaskUv;  // each a centre and a half size
uniform float uMaskRadius;
out vec4 result;

// Negative inside.
float Distance(vec2 point, vec2 halfSize, float radius) {
    vec2 q = abs(point) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float PerPixel(vec2 point) {
    vec2 dx = dFdx(point), dy = dFdy(point);
    return inversesqrt(max(0.5 * (dot(dx, dx) + dot(dy, dy)), 1e-20));
}

float Inside(float distance, float perPixel) { return clamp(0.5 - distance * perPixel, 0.0, 1.0); }

void main() {
    result = vColor;
#ifdef TEXTURED
    // The bias keeps shrunken text and pictures crisp.
    result *= texture(uTexture, vUv, -0.5);
#endif
#ifdef SHAPED
    float distance = Distance(vFromCenter, vHalfSize, vEdge.x);
    float perPixel = PerPixel(vFromCenter);
    float covered = vEdge.z > 0.0 ? smoothstep(-vEdge.z, vEdge.z, -distance) : Inside(distance, perPixel);
    if (vEdge.y > 0.0) covered *= 1.0 - Inside(distance + vEdge.y, perPixel);
    result *= vHalfSize.x > 0.0 ? covered : 1.0;
#endif
#ifdef CLIPPED
    result *= Inside(Distance(vInList - uClip.xy, uClip.zw, 0.0), PerPixel(vInList));
#endif
#ifdef MASKED
    result *= Inside(Distance(vInMask - uMaskRect.xy, uMaskRect.zw, uMaskRadius), PerPixel(vInMask));
#endif
#ifdef MASK_TEXTURE
    vec2 maskUv = uMaskUv.xy + (vInMask - uMaskRect.xy) / uMaskRect.zw * uMaskUv.zw;
    result *= texture(uMaskTexture, vec2(maskUv.x, 1.0 - maskUv.y)).a;
#endif
}
)";

// A rect at (10, 20) of size (4, 6) becomes (12, 23, 2, 3), the form that the shader's Distance
// works with.
Vector4 CenterAndHalfSize(const Rect& rect) {
    return {rect.Center(), rect.size * 0.5f};
}

// Looks at one corner of each triangle, which counts on all three carrying the same half size.
bool HasShapes(const DrawList& list, const DrawBatch& batch) {
    for (std::uint32_t i = 0; i < batch.indexCount; i += 3) {
        if (list.vertices[list.indices[batch.firstIndex + i]].shape.halfSize.x > 0) return true;
    }
    return false;
}

}  // namespace

CanvasPainter::CanvasPainter(AssetCache& assets) : assets(assets), programs(kVertexShader, kFragmentShader) {}

// Leaves the chosen program in use, so the caller can add its matrix and draw straight away.
Program& CanvasPainter::Prepare(const DrawState& state, bool shaped, bool clipInShader) {
    const DrawMask* mask = state.mask.get();
    std::string defines;
    if (state.texture) defines += "TEXTURED ";
    if (shaped) defines += "SHAPED ";
    if (clipInShader) defines += "CLIPPED ";
    if (mask) defines += mask->texture ? "MASKED MASK_TEXTURE " : "MASKED ";

    Program& program = programs.Use(defines);
    if (state.texture) {
        // Bind goes to the active texture unit, so the sampler is selected right before it, here
        // and for the mask.
        program.SelectSampler("uTexture", 0);
        assets.Bind(*state.texture, Alpha::Multiplied);
    }
    if (clipInShader) program.Set("uClip", CenterAndHalfSize(*state.clip));
    if (!mask) return program;
    program.Set("uToMask", mask->fromList);
    program.Set("uMaskRect", CenterAndHalfSize(mask->rect));
    // A radius of 20 on a mask of 60 by 30 is cut to 15; beyond half a side the rounded corners
    // would overlap.
    program.Set("uMaskRadius", std::min({mask->radius, mask->rect.size.x / 2, mask->rect.size.y / 2}));
    if (mask->texture) {
        program.Set("uMaskUv", CenterAndHalfSize(mask->uv));
        program.SelectSampler("uMaskTexture", 1);
        assets.Bind(*mask->texture, Alpha::Multiplied);
    }
    return program;
}

void CanvasPainter::Draw(const DrawList& list, const Matrix4& toClip, PixelBox area) {
    if (list.batches.empty() || !IsFinite(list.matrix)) return;
    geometry.SetVertices(std::as_bytes(std::span(list.vertices)));
    geometry.SetIndices(list.indices);
    // These three settings stay as they are on return; only the scissor box is put back. The blend
    // function is taken as it stands and has to suit colours multiplied by alpha.
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    // Without these two matrix entries x and y do not mix, so a rectangle stays upright. A turned
    // one would need a larger box, which lets through what the clip should hide.
    const bool canScissor = list.overlay && list.matrix[0].y == 0 && list.matrix[1].x == 0;
    for (const DrawBatch& batch : list.batches) {
        const std::optional<Rect>& clip = batch.state.clip;
        PixelBox box = area;
        // Written as a negation so that a NaN size is skipped like an empty one.
        if (clip && !(clip->size.x > 0 && clip->size.y > 0)) continue;
        if (clip && canScissor) {
            const Vector2 from = MultiplyPoint(list.matrix, {clip->position, 0});
            const Vector2 to = MultiplyPoint(list.matrix, {clip->Max(), 0});
            // The matrix may mirror an axis and swap the corners, so the smaller and larger values
            // are sorted out first.
            box = PixelBox::Covering(glm::min(from, to), glm::max(from, to), area);
        }
        // Set for unclipped batches too, as the one before may have narrowed it.
        box.Scissor();
        Prepare(batch.state, HasShapes(list, batch), clip && !canScissor)
            .Set("uToClip", toClip * list.matrix);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    area.Scissor();
}

}  // namespace quor::gl
