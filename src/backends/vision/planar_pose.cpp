/*
 * Turns weighted pairs of marker points and pixels into a camera pose, one frame at a time. Update
 * asks OpenCV's planar solver for the two candidate poses, refines each by weighted least squares
 * and puts the one that best continues the history first. The pixels' evidence against that one
 * gathers in `doubt` until it tips the choice; otherwise the kept pose is damped against jitter.
 * Since `last` and `doubt` carry over between calls, one object must see the frames of one marker
 * in order.
 */
#include "backends/vision/planar_pose.h"

#include <opencv2/calib3d.hpp>

namespace quor::vision {
namespace {

using Rigid = PlanarPose::Rigid;

// Evidence is the logarithm of the ratio of two poses' squared errors.
constexpr double kConvincingAtOnce = 0.15;
// As `doubt` keeps 0.9 of itself each frame, steady evidence e levels off at 10e, so 0.1 a frame
// never passes 1 while 0.15 does so in the eleventh frame.
constexpr double kConvincingOverTime = 1;
constexpr double kNoise = 0.1;         // pixels; errors below it say nothing
constexpr double kStillWithin = 0.35;  // pixels; smaller movements are mostly noise and are damped

// The marker lies in the plane z = 0. The point's depth p[2] must not be zero.
cv::Point2d Project(const Rigid& pose, const cv::Matx33d& intrinsics, cv::Point2f onMarker) {
    const cv::Vec3d p =
        intrinsics * (pose.rotation * cv::Vec3d(onMarker.x, onMarker.y, 0) + pose.translation);
    return {p[0] / p[2], p[1] / p[2]};
}

// In squared pixels. The weights must not add up to zero, or the result is not a number.
double MeanSquaredError(const Rigid& pose, const cv::Matx33d& intrinsics, const PointPairs& pairs) {
    double sum = 0, weights = 0;
    for (int i = 0; i < pairs.Count(); ++i) {
        const cv::Point2d miss = Project(pose, intrinsics, pairs.plane[i]) - cv::Point2d(pairs.pixels[i]);
        sum += pairs.weights[i] * miss.dot(miss);
        weights += pairs.weights[i];
    }
    return sum / weights;
}

cv::Matx33d Rotation(const cv::Vec3d& axisAngle) {
    cv::Matx33d rotation;
    cv::Rodrigues(axisAngle, rotation);
    return rotation;
}

// Levenberg-Marquardt steps towards the least error; OpenCV's own take no weights.
Rigid Polished(Rigid pose, const cv::Matx33d& intrinsics, const PointPairs& pairs) {
    double error = MeanSquaredError(pose, intrinsics, pairs);
    double damping = 1e-4;
    for (int step = 0; step < 8; ++step) {
        cv::Matx66d normal;
        cv::Vec6d gradient;
        for (int i = 0; i < pairs.Count(); ++i) {
            const cv::Vec3d arm = pose.rotation * cv::Vec3d(pairs.plane[i].x, pairs.plane[i].y, 0);
            const cv::Vec3d p = arm + pose.translation;
            // How the pixel moves with the point in camera space. One focal length serves both
            // axes, so the slopes are exact for square pixels without skew.
            const cv::Matx23d byPoint =
                cv::Matx23d(1, 0, -p[0] / p[2], 0, 1, -p[1] / p[2]) * (intrinsics(0, 0) / p[2]);
            // The slope of a small turn's cross product with `arm`. It holds for a turn applied
            // from the left, about the marker's origin, which is how `next` applies it.
            const cv::Matx33d turning(0, arm[2], -arm[1], -arm[2], 0, arm[0], arm[1], -arm[0], 0);
            const cv::Matx23d byTurn = byPoint * turning;
            cv::Matx<double, 2, 6> slopes;
            // Columns 0 to 2 are the turn and 3 to 5 the shift, the order in which `change` is
            // read below; k = 4 goes to row 1, columns 1 and 4.
            for (int k = 0; k < 6; ++k) {
                slopes(k / 3, k % 3) = byTurn.val[k];
                slopes(k / 3, k % 3 + 3) = byPoint.val[k];
            }
            const cv::Vec2d miss = cv::Point2d(pairs.pixels[i]) - Project(pose, intrinsics, pairs.plane[i]);
            normal += slopes.t() * slopes * pairs.weights[i];
            gradient += slopes.t() * miss * pairs.weights[i];
        }
        // Damping scales the diagonal instead of adding to it, so radians and marker lengths need
        // no common unit.
        for (int k = 0; k < 6; ++k) normal(k, k) *= 1 + damping;
        const cv::Vec6d change = normal.solve(gradient, cv::DECOMP_CHOLESKY);
        const Rigid next{Rotation(cv::Vec3d(change.val)) * pose.rotation,
                         pose.translation + cv::Vec3d(change.val + 3)};
        const double nextError = MeanSquaredError(next, intrinsics, pairs);
        // A worse step, or one whose error is not a number, leaves the pose alone and only raises
        // the damping, so the next round tries a shorter step from the same place.
        damping *= nextError < error ? 0.1 : 30;
        if (nextError < error) std::tie(pose, error) = std::pair(next, nextError);
    }
    return pose;
}

// The two poses that explain the pairs, each polished to its least error; none for degenerate pairs.
std::vector<Rigid> BothPoses(const PointPairs& pairs, const cv::Matx33d& intrinsics) {
    std::vector<cv::Point3d> points;
    for (const cv::Point2f point : pairs.plane) points.emplace_back(point.x, point.y, 0);
    std::vector<cv::Mat> rotations, translations;
    cv::solvePnPGeneric(points, pairs.pixels, intrinsics, cv::noArray(), rotations, translations, false,
                        cv::SOLVEPNP_IPPE);
    std::vector<Rigid> poses;
    for (std::size_t i = 0; i < rotations.size(); ++i) {
        // One candidate that is not finite discards both, which Update takes as no pose.
        if (!cv::checkRange(rotations[i]) || !cv::checkRange(translations[i])) return {};
        poses.push_back(Polished({Rotation(rotations[i]), translations[i]}, intrinsics, pairs));
    }
    return poses;
}

// `to`, held back towards `from` when the two show the marker in nearly the same place.
Rigid Steadied(const Rigid& from, const Rigid& to, const cv::Matx33d& intrinsics, PointPairs pairs) {
    // `pairs` is a copy, so its pixels can be replaced by where `from` puts the points; the error
    // of `to` against them is then the mean squared movement.
    for (int i = 0; i < pairs.Count(); ++i) pairs.pixels[i] = Project(from, intrinsics, pairs.plane[i]);
    const double moved = MeanSquaredError(to, intrinsics, pairs) / (kStillWithin * kStillWithin);
    // The share grows with the square of the movement: 0.175 pixels give 0.25, and below about
    // 0.11 pixels it stays at 0.1, so a slow drift is still followed.
    const double share = std::clamp(moved, 0.1, 1.0);
    if (!(share < 1)) return to;
    cv::Vec3d turn;
    cv::Rodrigues(to.rotation * from.rotation.t(), turn);
    return {Rotation(turn * share) * from.rotation,
            from.translation + (to.translation - from.translation) * share};
}

CameraPose ToCameraPose(const Rigid& pose) {
    // The scene's y is the marker's -z and its z the marker's -y; its camera has y up.
    const auto toScene = [](cv::Vec3d v) { return Vector3(v[0], -v[2], -v[1]); };
    const cv::Matx33d toMarker = pose.rotation.t();
    // The camera sits at -R^T t on the marker. It looks along its own z, and its up is -y because
    // its y points down.
    return {toScene(-(toMarker * pose.translation)),
            LookRotation(toScene(toMarker * cv::Vec3d(0, 0, 1)), toScene(toMarker * cv::Vec3d(0, -1, 0)))};
}

}  // namespace

std::optional<CameraPose> PlanarPose::Update(const PointPairs& pairs, const cv::Matx33d& intrinsics) {
    std::vector<Rigid> poses = BothPoses(pairs, intrinsics);
    if (poses.size() != 2) return std::nullopt;

    // Without a history, a marker more likely faces up, as on a table, than down.
    const auto likelihood = [&](const Rigid& pose) {
        // The dot product of two rotations is 1 + 2 cos of the angle between them, so the larger
        // one is nearer to the last pose.
        return last ? pose.rotation.dot(last->rotation) : pose.rotation(1, 2);
    };
    if (likelihood(poses[1]) > likelihood(poses[0])) std::swap(poses[0], poses[1]);
    const auto error = [&](const Rigid& pose) {
        // The floor keeps tiny errors from counting: 0.05 against 0.02 pixels gives evidence of
        // 0.18 rather than 1.83.
        return MeanSquaredError(pose, intrinsics, pairs) + kNoise * kNoise;
    };
    const double evidence = std::log(error(poses[0]) / error(poses[1]));
    // Stopping at zero keeps a long agreement from building up credit that later evidence would
    // have to use up first.
    doubt = std::max(0.0, 0.9 * doubt + evidence);

    if (doubt > (last ? kConvincingOverTime : kConvincingAtOnce)) {
        // The switch is taken whole, since damping between the two leanings would show a pose that
        // neither supports.
        last = poses[1];
        doubt = 0;
    } else {
        last = last ? Steadied(*last, poses[0], intrinsics, pairs) : poses[0];
    }
    const CameraPose camera = ToCameraPose(*last);
    // A pose that is not finite must not stay in `last`, where it would spoil the comparison in
    // later frames.
    if (IsFinite(camera.position)) return camera;
    *this = {};
    return std::nullopt;
}

}  // namespace quor::vision
