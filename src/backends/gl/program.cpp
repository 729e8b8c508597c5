/*
 * Compiles and links shader pairs and keeps what is dear to get again: the uniform locations of a
 * program, and the programs of a source by their macros. ProgramVariants::Use finds or builds a
 * variant and makes it current. Set and SelectSampler write to whichever program is current, so
 * Use must come before them.
 */
#include "backends/gl/program.h"

#include <sstream>

#include "platform/core/errors.h"

namespace quor::gl {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[1024] = "";
    // The log has to fit the buffer, so a longer one is cut short.
    if (!compiled) glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // An attached shader is only flagged here and goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw Error(std::string("A shader does not compile: ") + message);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[1024] = "";
    glGetProgramInfoLog(name, sizeof message, nullptr, message);
    throw Error(std::string("A shader does not link: ") + message);
}

GLint Program::Location(std::string_view uniform) {
    auto found = locations.find(uniform);
    // A uniform that the program lacks is remembered as -1, which GL ignores, so it is asked for
    // only once. The name is copied into a string because GL needs a terminating zero.
    if (found == locations.end())
        found = locations.emplace(uniform, glGetUniformLocation(name, std::string(uniform).c_str())).first;
    return found->second;
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vector3 value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vector4 value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Matrix4& value) {
    // The columns lie one after another, as GL reads them, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::SelectSampler(std::string_view uniform, int unit) {
    glUniform1i(Location(uniform), unit);
    glActiveTexture(GL_TEXTURE0 + unit);
}

Program& ProgramVariants::Use(const std::string& defines) {
    // The key is the text itself: the same names in another order would be compiled as another
    // variant.
    auto found = variants.find(defines);
    if (found == variants.end()) {
        // The version must be the first line of a shader, so the macros follow it. "BUMP_MAP
        // CUTOFF " adds two #define lines.
        std::string head = "#version 300 es\nprecision highp float;\n";
        std::istringstream names(defines);
        for (std::string name; names >> name;) head += "#define " + name + "\n";
        // The Program is built inside the map, since it cannot be copied. If it throws, no entry
        // is left and the next use compiles again. References handed out earlier stay valid as the
        // map grows.
        found =
            variants
                .try_emplace(defines, head + std::string(vertexSource), head + std::string(fragmentSource))
                .first;
    }
    found->second.Use();
    return found->second;
}

}  // namespace quor::gl
