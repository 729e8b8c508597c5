#pragma once

#include <optional>

#include "backends/gl/program.h"

namespace quor::gl {

// The programs with which a Target draws itself into another, pixel for pixel. Each is built at first use,
// and put in use when it is asked for.
class CopyPrograms {
public:
    // Takes each pixel as it is.
    Program& Flat();
    // Averages the samples of each pixel, as a blit that resolves them does.
    Program& Multisampled();

private:
    std::optional<Program> flat;
    std::optional<Program> multisampled;
};

}  // namespace quor::gl
