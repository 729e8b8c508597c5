#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/vectors.h"

namespace quor {

// The course of one part of one object's local pose.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };
    enum class Interpolation { Step, Linear, CubicSpline };

    // Before the first key and after the last, the nearest key's value.
    Vector4 Sample(float time) const;

    std::size_t target = 0;  // its place in Animation::targets
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;  // ascending, at least one
    // One for each time; for a spline three: in-tangent, value, out-tangent. Rotations are (x, y, z, w).
    std::vector<Vector4> values;
};

// Immutable once it plays, and shared by all copies of a model.
struct AnimationClip {
    float Length() const;

    std::string name;
    std::vector<AnimationTrack> tracks;
};

}  // namespace quor
