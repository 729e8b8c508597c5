/*
 * Keeps vertices and indices in two buffers and describes their layout once, in a vertex array
 * that Draw only has to bind. Attributes lie interleaved and without gaps.
 */
#include "backends/gl/geometry_buffer.h"

#include <numeric>

namespace quor::gl {

GeometryBuffer::GeometryBuffer(std::initializer_list<int> attributeSizes) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    // For sizes {3, 3, 2, 4, 2} the stride is 14 floats, 56 bytes, and the attributes start at
    // bytes 0, 12, 24, 32 and 48.
    const GLsizei stride = std::accumulate(attributeSizes.begin(), attributeSizes.end(), 0) * sizeof(float);
    GLuint location = 0;
    std::size_t offset = 0;
    for (const int size : attributeSizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += size * sizeof(float);
    }
}

void GeometryBuffer::SetVertices(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_DYNAMIC_DRAW);
}

void GeometryBuffer::SetIndices(std::span<const std::uint32_t> indices) {
    // The index buffer's binding belongs to the vertex array, so binding `layout` selects it;
    // without this, the upload would go to another array's indices.
    glBindVertexArray(layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
}

void GeometryBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace quor::gl
