#include "backends/vision/marker_follower.h"

namespace quor::vision {
namespace {

constexpr int kFlowPoints = 40;
constexpr int kMinFlowPoints = 12;
// Long enough for the blur of a quick move, too short for drift to show.
constexpr int kMaxFramesByFlowAlone = 6;

}  // namespace

MarkerFollower::MarkerFollower(std::shared_ptr<const MarkerModel> marker, const GrayFrame& frame,
                               Alignment found)
    : marker(std::move(marker)) {
    Accept(frame, std::move(found));
}

void MarkerFollower::Follow(const GrayFrame& frame) {
    std::optional<Alignment> flow = FollowFlow(frame);
    std::optional<Alignment> next = flow ? Align(*marker, frame, flow->homography) : std::nullopt;
    // The flow may have gone with a passing hand or a change of light, or be a good way off.
    if (!next) next = Verify(*marker, frame, last.homography);
    if (!next && flow) next = Verify(*marker, frame, flow->homography);

    if (next) {
        framesByFlowAlone = 0;
        Accept(frame, *std::move(next));
    } else if (flow && flow->pairs.Count() >= kMinFlowPoints && flow->Share() > 0.7 &&
               ++framesByFlowAlone <= kMaxFramesByFlowAlone) {
        Accept(frame, *std::move(flow));
    } else {
        pose.reset();
    }
}

std::optional<Alignment> MarkerFollower::FollowFlow(const GrayFrame& frame) const {
    Alignment flow{.tried = std::min(kFlowPoints, last.pairs.Count())};
    std::vector<cv::Point2f> from;
    for (int i = 0; i < flow.tried; ++i) from.push_back(last.pairs.pixels[i] / 2);
    const std::vector<cv::Point2f> to = FollowPoints(lastImage, frame.half, from, 4);

    const cv::Matx33d toMarker = last.homography.inv();
    for (std::size_t i = 0; i < to.size(); ++i) flow.pairs.Add(Map(toMarker, from[i] * 2), to[i] * 2);
    const auto homography = FitHomography(flow.pairs, 2.5);
    if (!homography) return std::nullopt;
    flow.homography = *homography;
    return flow;
}

void MarkerFollower::Accept(const GrayFrame& frame, Alignment next) {
    lastImage = frame.half;
    last = std::move(next);
    pose = poses.Update(last.pairs, frame.Intrinsics());
}

}  // namespace quor::vision
