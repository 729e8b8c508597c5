#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <epoxy/gl.h>

#include "platform/core/geometry.h"

namespace quor::gl {

// A linked pair of shaders. Setting a uniform that it lacks does nothing.
class Program {
public:
    // Throws Error with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vector3 value);
    void Set(std::string_view uniform, Vector4 value);
    void Set(std::string_view uniform, const Matrix4& value);
    // Makes `unit` the active one, for the texture that is bound next.
    void SelectSampler(std::string_view uniform, int unit);

private:
    GLint Location(std::string_view uniform);

    GLuint name;
    std::map<std::string, GLint, std::less<>> locations;
};

// The variants of one source, each compiled at first use. A software rasteriser runs both sides of
// a branch, so whatever a draw does not need is left out by the preprocessor.
class ProgramVariants {
public:
    ProgramVariants(std::string_view vertexSource, std::string_view fragmentSource)
        : vertexSource(vertexSource), fragmentSource(fragmentSource) {}

    // `defines` are macro names, each followed by a space.
    Program& Use(const std::string& defines);

private:
    std::string_view vertexSource;
    std::string_view fragmentSource;
    std::map<std::string, Program> variants;
};

}  // namespace quor::gl
