#pragma once

#include "app/application.h"

namespace quor::test {

// A small scene of 400 x 600 pixels to touch. From the top: a button "Open link", an input field, a
// masked list of red rows, and a cube named "cube" around (200, 100). Taps are logged.
void AddPlayground(Engine& engine, const Options& options);

}  // namespace quor::test
