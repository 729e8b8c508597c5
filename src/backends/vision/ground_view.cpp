/*
 * Keeps a camera's place and direction over the ground plane y = 0 as six numbers and turns them
 * into maps between ground and pixels. Both directions rest on Orientation: ToGround casts a
 * pixel's ray down to the plane, while Fit compares projected ground points with the pixels that
 * show them and moves the state by damped Gauss-Newton steps. Settle then eases out tilt, height
 * and roll. All three read `intrinsics`, which the constructor does not fill in, so it has to be
 * set first.
 */
#include "backends/vision/ground_view.h"

namespace quor::vision {
namespace {

enum { kX, kY, kZ, kPitch, kYaw, kRoll };

constexpr double kMinDescent = 0.17;  // of a ray; about ten degrees
constexpr double kMaxError = 2;       // pixels
// Makes a change of tilt or height cost a little, so that few or bunched points cannot swing them.
const cv::Vec6d kStiffness(1e-3, 3e3, 1e-3, 1e4, 1e-3, 1e4);

// From the camera, with its y down, to the scene.
cv::Matx33d Orientation(const cv::Vec6d& state) {
    const double cp = std::cos(state[kPitch]), sp = std::sin(state[kPitch]);
    const double cy = std::cos(state[kYaw]), sy = std::sin(state[kYaw]);
    const double cr = std::cos(state[kRoll]), sr = std::sin(state[kRoll]);
    // Roll acts first, then pitch, then yaw. Positive pitch looks down: without yaw, the middle
    // ray (0, 0, 1) becomes (0, -sp, cp).
    return cv::Matx33d(cy, 0, sy, 0, 1, 0, -sy, 0, cy) * cv::Matx33d(1, 0, 0, 0, cp, -sp, 0, sp, cp) *
           cv::Matx33d(cr, -sr, 0, sr, cr, 0, 0, 0, 1) * cv::Matx33d::diag({1, -1, 1});
}

cv::Matx33d GroundToPixels(const cv::Vec6d& state, const cv::Matx33d& intrinsics) {
    // The last matrix turns (x, z, 1) into the vector from the camera to that ground point, whose
    // y is minus the camera's height. Orientation is orthogonal even with its flip of y, so the
    // transpose undoes it.
    return intrinsics * Orientation(state).t() *
           cv::Matx33d(1, 0, -state[kX], 0, 0, -state[kY], 0, 1, -state[kZ]);
}

cv::Vec2d Project(const cv::Matx33d& toPixels, cv::Point2f point) {
    const cv::Vec3d pixel = toPixels * cv::Vec3d(point.x, point.y, 1);
    return {pixel[0] / pixel[2], pixel[1] / pixel[2]};
}

}  // namespace

CameraPose GroundView::Pose() const {
    return {Vector3(state[kX], state[kY], state[kZ]),
            FromEuler(glm::degrees(Vector3(state[kPitch], state[kYaw], state[kRoll])))};
}

std::optional<cv::Point2f> GroundView::ToGround(cv::Point2f pixel) const {
    const cv::Vec3d ray =
        cv::normalize(Orientation(state) * (intrinsics.inv() * cv::Vec3d(pixel.x, pixel.y, 1)));
    // The ray has length 1, so its y is the sine of the descent. Written as a negation, the test
    // also turns away NaN.
    if (!(ray[1] < -kMinDescent)) return std::nullopt;
    // From a height of 1.5 m, a ray with y = -0.5 meets the ground after 3 m.
    const double distance = -state[kY] / ray[1];
    return cv::Point2d(state[kX] + distance * ray[0], state[kZ] + distance * ray[2]);
}

bool GroundView::Fit(const PointPairs& pairs) {
    constexpr double kNudge = 1e-6;
    cv::Vec6d next = state;
    double squaredError = 0;
    for (int step = 0; step < 4; ++step) {
        const cv::Matx33d toPixels = GroundToPixels(next, intrinsics);
        cv::Matx33d nudged[6];
        for (int k = 0; k < 6; ++k) {
            cv::Vec6d changed = next;
            changed[k] += kNudge;
            nudged[k] = GroundToPixels(changed, intrinsics);
        }
        // The stiffness acts like extra measurements that pull towards the old state: 0.1 m of
        // height costs as much as 30 squared pixels. Its small entries also keep the matrix
        // solvable when there are few pairs. The pairs' weights play no part.
        cv::Matx66d normal = cv::Matx66d::diag(kStiffness);
        cv::Vec6d gradient = kStiffness.mul(state - next);
        squaredError = 0;
        for (int i = 0; i < pairs.Count(); ++i) {
            const cv::Vec2d seen = Project(toPixels, pairs.plane[i]);
            const cv::Vec2d miss = cv::Vec2d(pairs.pixels[i].x, pairs.pixels[i].y) - seen;
            cv::Matx<double, 6, 2> slopes;
            for (int k = 0; k < 6; ++k) {
                const cv::Vec2d slope = (Project(nudged[k], pairs.plane[i]) - seen) / kNudge;
                slopes(k, 0) = slope[0];
                slopes(k, 1) = slope[1];
            }
            normal += slopes * slopes.t();
            gradient += slopes * miss;
            // Measured before this step's own change, so the test after the loop judges the state
            // that the fourth step began with.
            squaredError += miss.dot(miss) / pairs.Count();
        }
        next += normal.solve(gradient, cv::DECOMP_CHOLESKY);
    }
    // NaN fails here too. A fit that halves the height is refused: from 1.5 m, 0.7 m is too low.
    if (!(squaredError < kMaxError * kMaxError && next[kY] > state[kY] / 2)) return false;
    state = next;
    return true;
}

void GroundView::Settle(double tilt, double height, double share) {
    const cv::Point2f middle = cv::Point2d(intrinsics(0, 2), intrinsics(1, 2));
    const auto before = ToGround(middle);
    state[kY] += (height - state[kY]) * share;
    state[kPitch] += (tilt - state[kPitch]) * share;
    // Seen from straight above, roll and yaw are the same turn.
    state[kYaw] -= state[kRoll] * share * std::sin(state[kPitch]);
    // Must follow the yaw line, which needs the roll as it was.
    state[kRoll] -= state[kRoll] * share;
    // Moving the camera along x and z shifts each ground point it sees by the same amount, so the
    // difference brings the middle back. If either ray is too near the horizon, x and z stay.
    if (const auto after = ToGround(middle); before && after) {
        state[kX] += before->x - after->x;
        state[kZ] += before->y - after->y;
    }
}

}  // namespace quor::vision
