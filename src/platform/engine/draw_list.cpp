/*
 * Turns quads into four vertices and six indices each and groups the indices into batches of equal
 * state. Both forms of Add end in EndTriangles, which claims every index not yet in a batch. Code
 * that appends its own triangles must therefore call it before triangles with another state
 * follow.
 */
#include "platform/engine/draw_list.h"

#include <algorithm>

namespace quor {

namespace {

// `place` takes a point of the quad's rectangle into the list's space.
template <class Place>
void AddCorners(DrawList& list, const DrawQuad& quad, const DrawState& state, Place place) {
    const Vector2 half = quad.rect.size * 0.5f;
    // Written as a negation so that a NaN size is rejected too.
    if (!(half.x > 0 && half.y > 0)) return;

    DrawShape shape;
    Vector2 reach = half;
    if (quad.radius > 0 || quad.border > 0 || quad.softness > 0) {
        // Half sides of 10 and 4 turn a radius of 6 into 4.
        shape = {half, std::clamp(quad.radius, 0.0f, std::min(half.x, half.y)), quad.border, quad.softness};
        // Room for the fading edge.
        reach += std::max(quad.softness, 1.0f);
    }

    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
        // Texture coordinates grow with the reach: a width of 10 with a reach of 6 puts the right
        // edge of a 0 to 1 range at 1.1.
        const Vector2 fromCenter = corner * reach;
        list.vertices.push_back({place(quad.rect.Center() + fromCenter),
                                 quad.uv.Center() + quad.uv.size * fromCenter / quad.rect.size, quad.color,
                                 fromCenter, shape});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
    list.EndTriangles(state);
}

}  // namespace

void DrawList::Add(const DrawQuad& quad, const Matrix4& toList, const DrawState& state) {
    AddCorners(*this, quad, state, [&](Vector2 point) { return MultiplyPoint(toList, {point, 0}); });
}

void DrawList::Add(const DrawQuad& quad, const DrawState& state) {
    AddCorners(*this, quad, state, [](Vector2 point) { return Vector3(point, 0); });
}

void DrawList::EndTriangles(const DrawState& state) {
    const std::uint32_t batched = batches.empty() ? 0 : batches.back().firstIndex + batches.back().indexCount;
    const std::uint32_t added = static_cast<std::uint32_t>(indices.size()) - batched;
    if (added == 0) return;
    // Only the last batch is compared, since merging with an earlier one would change the blending
    // order: states A, B, A make three batches.
    if (batches.empty() || batches.back().state != state) batches.push_back({state, batched, 0});
    batches.back().indexCount += added;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace quor
