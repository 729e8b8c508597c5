/*
 * Ties the life of a GL object to a C++ object, so the context must be current both when it is
 * made and when it is destroyed.
 */
#pragma once

#include <epoxy/gl.h>

namespace quor::gl {

// Owns one OpenGL object of the current context.
template <auto& Generate, auto& Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    // A copy would delete the same object twice.
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace quor::gl
