#pragma once

#include <string_view>

namespace quor::gl {

// The source of all materials' programs; MeshPainter chooses the macros.
extern const std::string_view kSurfaceVertexShader;
extern const std::string_view kSurfaceFragmentShader;

}  // namespace quor::gl
