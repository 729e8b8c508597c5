#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/engine/forward.h"

namespace quor {

// An anti-aliased rounded rectangle that cuts out what its triangles draw, in the widget's own units.
struct DrawShape {
    Vector2 halfSize;    // zero: no shape, the triangles are drawn whole
    float radius = 0;    // at most the shorter half side
    float border = 0;    // above 0, only a band this wide inside the outline is drawn
    float softness = 0;  // above 0, the edge fades from this far inside to this far outside: a shadow
};

struct DrawVertex {
    Vector3 position;  // in the list's space
    Vector2 uv;
    Color color;         // multiplies the texture
    Vector2 fromCenter;  // where the vertex lies in its shape
    DrawShape shape;     // the same for all corners of a triangle
};

// Lets through only what lies in a rounded rectangle and, with a texture, as much as its alpha allows.
struct DrawMask {
    Matrix4 fromList;  // from the list's space to that of `rect`
    Rect rect;
    float radius = 0;
    std::shared_ptr<const Texture> texture;
    Rect uv{{}, Vector2(1)};

    bool operator==(const DrawMask&) const = default;
};

// What the triangles of one batch share.
struct DrawState {
    std::shared_ptr<const Texture> texture;  // none is white
    std::optional<Rect> clip;                // in the list's space
    std::shared_ptr<const DrawMask> mask;    // compared by address

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState state;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// A picture or a colour in a rectangle, for DrawList::Add.
struct DrawQuad {
    Rect rect;
    Color color = Color::White();
    Rect uv{{}, Vector2(1)};
    // As in DrawShape. With all three at 0 the quad is plain, which is the cheapest to draw.
    float radius = 0;
    float border = 0;
    float softness = 0;
};

// The flat triangles of one canvas, blended in their order and seen from both sides.
struct DrawList {
    // `toList` leads from the space of the quad's rectangle to the list's.
    void Add(const DrawQuad& quad, const Matrix4& toList, const DrawState& state);
    // For a quad whose rectangle lies in the list's space already.
    void Add(const DrawQuad& quad, const DrawState& state);
    // Makes the indices added since the last call part of a batch, the last one when its state is the same.
    void EndTriangles(const DrawState& state);
    // Empties the geometry and keeps its memory.
    void Clear();

    // An overlay lies over everything, in the order of the lists. Any other list is in the world:
    // hidden by what is in front of it, and blended among the transparent things by `sortingOrder`
    // and then by distance.
    bool overlay = true;
    // From the list's space to pixels from the bottom left for an overlay, else to the world.
    Matrix4 matrix;
    int sortingOrder = 0;
    // The canvas's object, by which a camera with a subject knows whether it sees the list.
    const GameObject* object = nullptr;
    // When set, no other camera sees the list.
    const Camera* camera = nullptr;

    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawBatch> batches;
};

}  // namespace quor
