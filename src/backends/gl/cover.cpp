#include "backends/gl/cover.h"

#include <algorithm>
#include <array>

namespace quor::gl {
namespace {

// The corners in the order in which DrawList lays out a quad, and its two triangles.
constexpr std::array<std::uint32_t, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

// The painter scissors a clip when the list is not turned, and so does this.
bool IsUpright(const Matrix4& matrix) {
    return IsFinite(matrix) && matrix[0].y == 0 && matrix[1].x == 0 && matrix[0].w == 0 && matrix[1].w == 0 &&
           matrix[2].w == 0 && matrix[3].w == 1;
}

bool ClipKeepsAll(const DrawList& list, const DrawState& state, PixelBox frame) {
    if (!state.clip) return true;
    const Rect& clip = *state.clip;
    if (!(clip.size.x > 0 && clip.size.y > 0)) return false;
    const Vector2 from = MultiplyPoint(list.matrix, {clip.position, 0});
    const Vector2 to = MultiplyPoint(list.matrix, {clip.Max(), 0});
    const PixelBox box = PixelBox::Covering(glm::min(from, to), glm::max(from, to), frame);
    return box.min == frame.min && box.max == frame.max;
}

// Whether the six indices from `first` are the two triangles of a quad that paints `frame` over: a
// rectangle in pixels around it, of a colour that the blend puts in place of what lies below.
bool IsCoveringQuad(const DrawList& list, std::uint32_t first, PixelBox frame) {
    const std::uint32_t corner = list.indices[first];
    if (corner > list.vertices.size() || list.vertices.size() - corner < 4) return false;
    for (std::size_t i = 0; i < kQuadCorners.size(); ++i) {
        if (list.indices[first + i] != corner + kQuadCorners[i]) return false;
    }
    std::array<Vector2, 4> pixels;
    for (std::uint32_t i = 0; i < 4; ++i) {
        const DrawVertex& vertex = list.vertices[corner + i];
        if (!(vertex.color.a >= 1) || vertex.shape.halfSize.x > 0) return false;
        pixels[i] = MultiplyPoint(list.matrix, vertex.position);
    }
    const auto& [low, top, high, bottom] = pixels;
    if (low.x != top.x || high.x != bottom.x || low.y != bottom.y || top.y != high.y) return false;
    const Vector2 least = glm::min(low, high), most = glm::max(low, high);
    return least.x <= float(frame.min.x) && least.y <= float(frame.min.y) && most.x >= float(frame.max.x) &&
           most.y >= float(frame.max.y);
}

}  // namespace

bool CoversOpaquely(const DrawList& list, PixelBox frame) {
    if (!list.overlay || !IsUpright(list.matrix)) return false;
    for (const DrawBatch& batch : list.batches) {
        if (batch.state.texture || batch.state.mask || !ClipKeepsAll(list, batch.state, frame)) continue;
        if (std::size_t(batch.firstIndex) + batch.indexCount > list.indices.size()) continue;
        for (std::uint32_t i = 0; i + kQuadCorners.size() <= batch.indexCount; i += kQuadCorners.size()) {
            if (IsCoveringQuad(list, batch.firstIndex + i, frame)) return true;
        }
    }
    return false;
}

}  // namespace quor::gl
