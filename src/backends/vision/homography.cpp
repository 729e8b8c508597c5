/*
 * Estimates the map from points on a plane to pixels, and applies it. FitHomography takes a first
 * estimate from RANSAC, has Polished refine a perspective map over all pairs, and then uses Map to
 * decide which pairs stay and what they weigh. Maps are defined up to scale, hence the division by
 * the third coordinate throughout.
 */
#include "backends/vision/homography.h"

#include <opencv2/calib3d.hpp>

namespace quor::vision {
namespace {

constexpr int kPairsForPerspective = 9;
constexpr int kTrials = 200;
constexpr int kPolishingSteps = 6;

// Paper is never quite flat, nor a lens perfect. RANSAC then settles on another part of the pairs in
// every frame, which makes content tremble; with weights that fade smoothly, they all have their say.
cv::Matx33d Polished(cv::Matx33d h, const PointPairs& pairs, double tolerance) {
    for (int step = 0; step < kPolishingSteps; ++step) {
        cv::Matx<double, 8, 8> normal;
        cv::Vec<double, 8> gradient;
        for (int i = 0; i < pairs.Count(); ++i) {
            const cv::Vec3d p(pairs.plane[i].x, pairs.plane[i].y, 1);
            // Scaled so that the third coordinate of h * q is 1: `at` is then the pixel itself,
            // and the slopes need no further division.
            const cv::Vec3d q = p / (h * p)[2];
            const cv::Vec3d at = h * q;
            const cv::Vec2d miss(pairs.pixels[i].x - at[0], pairs.pixels[i].y - at[1]);
            const cv::Matx<double, 2, 8> slopes(q[0], q[1], q[2], 0, 0, 0, -at[0] * q[0], -at[0] * q[1],  //
                                                0, 0, 0, q[0], q[1], q[2], -at[1] * q[0], -at[1] * q[1]);
            // A perfect pair weighs 1, one that misses by half the tolerance 1/2, and one that
            // misses by all of it 1/5. None is cut off.
            const auto weighted = slopes.t() * (1 / (1 + 4 * miss.dot(miss) / (tolerance * tolerance)));
            normal += weighted * slopes;
            gradient += weighted * miss;
        }
        const cv::Vec<double, 8> change = normal.solve(gradient, cv::DECOMP_CHOLESKY);
        // The ninth entry stays fixed, since scaling all nine would change nothing and leave the
        // equations without a single solution.
        for (int k = 0; k < 8; ++k) h.val[k] += change[k];
    }
    return h;
}

}  // namespace

cv::Point2f Map(const cv::Matx33d& homography, cv::Point2f point) {
    const cv::Vec3d mapped = homography * cv::Vec3d(point.x, point.y, 1);
    return {float(mapped[0] / mapped[2]), float(mapped[1] / mapped[2])};
}

cv::Matx22d LocalAffine(const cv::Matx33d& h, cv::Point2f point) {
    const cv::Vec3d mapped = h * cv::Vec3d(point.x, point.y, 1);
    const double x = mapped[0] / mapped[2];
    const double y = mapped[1] / mapped[2];
    // The quotient rule: x is mapped[0] / mapped[2], so its slope along point.x is (h(0, 0) - x *
    // h(2, 0)) / mapped[2].
    return cv::Matx22d(h(0, 0) - x * h(2, 0), h(0, 1) - x * h(2, 1), h(1, 0) - y * h(2, 0),
                       h(1, 1) - y * h(2, 1)) *
           (1 / mapped[2]);
}

std::optional<cv::Matx33d> FitHomography(PointPairs& pairs, double tolerance) {
    // An affine map has six unknowns and each pair gives two equations. Whenever nothing is
    // returned, `pairs` is left as it was.
    if (pairs.Count() < 3) return std::nullopt;
    std::vector<std::uint8_t> agrees;
    cv::Mat fitted;
    if (pairs.Count() >= kPairsForPerspective) {
        fitted = cv::findHomography(pairs.plane, pairs.pixels, cv::RANSAC, tolerance, agrees, kTrials);
    } else {
        fitted = cv::estimateAffine2D(pairs.plane, pairs.pixels, agrees, cv::RANSAC, tolerance, kTrials);
        if (!fitted.empty()) fitted.push_back(cv::Mat(cv::Matx13d(0, 0, 1)));
    }
    if (fitted.empty() || !cv::checkRange(fitted)) return std::nullopt;

    cv::Matx33d homography = fitted;
    // `agrees` is not consulted: pairs that RANSAC turned down take part here and are judged
    // afresh below.
    if (pairs.Count() >= kPairsForPerspective) homography = Polished(homography, pairs, tolerance);
    PointPairs kept;
    for (int i = 0; i < pairs.Count(); ++i) {
        const double miss = cv::norm(Map(homography, pairs.plane[i]) - pairs.pixels[i]) / tolerance;
        // The weight reaches 0 just where pairs are dropped, so none enters or leaves with a jump.
        // With a tolerance of 4, a miss of 2 pixels gives (1 - 0.25)² = 0.5625. The order of the
        // pairs is kept; their former weights are not.
        if (miss < 1) kept.Add(pairs.plane[i], pairs.pixels[i], std::pow(1 - miss * miss, 2));
    }
    pairs = std::move(kept);
    return homography;
}

}  // namespace quor::vision
