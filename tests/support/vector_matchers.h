/*
 * Matches a value with x, y and z members that lies less than 0.001 from the given point.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/core/geometry.h"

namespace quor::test {

// EXPECT_THAT(position, IsNear(0, 1, 0));
MATCHER_P3(IsNear, x, y, z, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(Vector3(arg), Vector3(x, y, z)) < 1e-3f;
}

}  // namespace quor::test
