/*
 * Evaluates a track of keys at a given time and measures a clip by the latest key of its tracks.
 * Sample finds the two keys around the time and then holds, blends or follows a curve between
 * them.
 */
#include "platform/engine/animation_clip.h"

#include <algorithm>

#include "platform/core/geometry.h"

namespace quor {

Vector4 AnimationTrack::Sample(float time) const {
    const bool spline = interpolation == Interpolation::CubicSpline;
    // In a spline, key 2 has its value at index 7, between its tangents at 6 and 8.
    const auto valueAt = [&](std::size_t key) { return values.at(spline ? key * 3 + 1 : key); };
    // The first key later than `time`. A time exactly on a key therefore takes that key as `from`,
    // and `span` below is above 0 even when keys share a time.
    const auto next =
        static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (next == 0) return valueAt(0);
    const Vector4 from = valueAt(next - 1);
    if (next == times.size() || interpolation == Interpolation::Step) return from;

    const Vector4 to = valueAt(next);
    const float span = times[next] - times[next - 1];
    const float t = (time - times[next - 1]) / span, u = 1 - t;
    if (spline) {
        // Tangents are per second, so the span scales them to this stretch. The indices are the
        // out-tangent of the key before and the in-tangent of the key after.
        const Vector4 leaving = values.at(next * 3 - 1) * span, arriving = values.at(next * 3) * span;
        return from * (u * u * (1 + 2 * t)) + leaving * (t * u * u) + to * (t * t * (1 + 2 * u)) -
               arriving * (t * t * u);
    }
    if (property != Property::Rotation) return glm::mix(from, to, t);
    // Mixing the components would shorten the quaternion and turn at an uneven rate.
    const Quaternion turn = Slerp({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, t);
    return {turn.x, turn.y, turn.z, turn.w};
}

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) {
        if (!track.times.empty()) length = std::max(length, track.times.back());
    }
    return length;
}

}  // namespace quor
