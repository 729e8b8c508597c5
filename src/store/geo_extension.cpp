/*
 * Computes the haversine distance between two positions on a sphere, in single precision; one
 * degree of latitude comes to about 111.3 km.
 */
#include "store/geo_extension.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::GeoExtension {
namespace {

constexpr float kEarthRadius = 6378.1372f;  // kilometres

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace

float Distance(LocationInfo l1, LocationInfo l2) {
    const float lat1 = Radians(l1.latitude);
    const float lat2 = Radians(l2.latitude);
    const float sinLat = std::sin((lat2 - lat1) / 2);
    const float sinLon = std::sin((Radians(l2.longitude) - Radians(l1.longitude)) / 2);
    // Rounding can take it past 1 for opposite points.
    const float a =
        std::clamp(sinLat * sinLat + std::cos(lat1) * std::cos(lat2) * sinLon * sinLon, 0.0f, 1.0f);
    // The clamp keeps 1 - a from going negative, which would make its root NaN. The final factor
    // turns kilometres into metres.
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * kEarthRadius * 1000;
}

}  // namespace quor::GeoExtension
