#pragma once

#include "platform/core/bitmap.h"

namespace quor::gl {

// Between straight colours and colours multiplied by their alpha, in place. Dividing cannot bring back a
// colour whose alpha is 0.
void MultiplyByAlpha(Bitmap& bitmap);
void DivideByAlpha(Bitmap& bitmap);

}  // namespace quor::gl
