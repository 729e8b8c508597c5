/*
 * Declares the builder of the thumbnail objects and the pair of references it returns, which do
 * not own what they refer to.
 */
#pragma once

#include "platform/engine/forward.h"

namespace quor {

class ThumbnailGenerator;
class ThumbnailGeneratorCamera;

struct ThumbnailRig {
    ThumbnailGenerator& generator;
    ThumbnailGeneratorCamera& camera;  // switched off
};

ThumbnailRig BuildThumbnailRig(Scene& scene);

}  // namespace quor
