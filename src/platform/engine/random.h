#pragma once

namespace quor {

// Uniform floats from one shared generator, both ends included. Main thread only.
float RandomValue();
// The ends may come in either order.
float RandomRange(float from, float to);

}  // namespace quor
