/*
 * Provides two programs that copy a picture to the target pixel by pixel, one for plain textures
 * and one that averages four samples. The corners come from the vertex number alone, (-1, -1), (3,
 * -1) and (-1, 3), so a draw of three vertices needs no buffer.
 */
#include "backends/gl/copy_programs.h"

#include <string>

namespace quor::gl {
namespace {

// One triangle over the whole viewport.
constexpr const char* kVertexShader = R"(
void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

// Fetches the texel at the fragment's own window position, so nothing is scaled or filtered.
constexpr const char* kFlatFragmentShader = R"(
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

// The four samples of Target's smooth pictures.
constexpr const char* kMultisampledFragmentShader = R"(
precision highp sampler2DMS;
uniform sampler2DMS uPicture;
out vec4 fragColor;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 sum = texelFetch(uPicture, pixel, 0);
    for (int i = 1; i < 4; ++i) sum += texelFetch(uPicture, pixel, i);
    fragColor = sum * 0.25;
}
)";

// Built on first use and kept. The head goes first because a shader's version line must come
// before its other code.
Program& Built(std::optional<Program>& program, const std::string& head, const char* fragmentShader) {
    if (!program) program.emplace(head + kVertexShader, head + fragmentShader);
    program->Use();
    program->SelectSampler("uPicture", 0);
    return *program;
}

}  // namespace

Program& CopyPrograms::Flat() {
    return Built(flat, "#version 300 es\nprecision highp float;\n", kFlatFragmentShader);
}

// Multisample samplers need version 3.10 of the language, which is asked for only once this
// program is used.
Program& CopyPrograms::Multisampled() {
    return Built(multisampled, "#version 310 es\nprecision highp float;\n", kMultisampledFragmentShader);
}

}  // namespace quor::gl
