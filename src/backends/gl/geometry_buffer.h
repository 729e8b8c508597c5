#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "backends/gl/names.h"

namespace quor::gl {

// Indexed triangles on the GPU, whose vertices are all floats.
class GeometryBuffer {
public:
    // How many floats each attribute has, in the order of the shader's locations.
    explicit GeometryBuffer(std::initializer_list<int> attributeSizes);

    void SetVertices(std::span<const std::byte> bytes);
    void SetIndices(std::span<const std::uint32_t> indices);
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    VertexArrayName layout;
    BufferName vertexBuffer;
    BufferName indexBuffer;
};

}  // namespace quor::gl
