#pragma once

#include <opencv2/core.hpp>

#include "platform/device/camera_source.h"

namespace quor::vision {

// A camera frame as the trackers read it. Pixel centres lie at whole coordinates, y runs down.
struct GrayFrame {
    GrayFrame() = default;
    explicit GrayFrame(const CameraFrame& frame);

    // Takes (x, y, z) before the camera to pixels of `full`.
    cv::Matx33d Intrinsics() const;
    bool TooSmall() const { return std::min(full.cols, full.rows) < 48; }

    cv::Mat full;  // no larger than tracking needs
    cv::Mat half;  // its pixel (x, y) is pixel (2x, 2y) of `full`
    double focalLength = 0;
};

// Grey levels; what is transparent counts as white paper.
cv::Mat PrintedGray(const Bitmap& picture);

// Scaled with averaging, to at least one pixel.
cv::Mat Scaled(const cv::Mat& image, double factor);

// Takes pixel coordinates of a picture to those of the same picture in another size.
cv::Matx33d Resizing(cv::Size from, cv::Size to);

// Follows `from` into the next picture with pyramidal Lucas-Kanade; points that are lost leave the list.
// Returns where the others went.
std::vector<cv::Point2f> FollowPoints(const cv::Mat& before, const cv::Mat& after,
                                      std::vector<cv::Point2f>& from, int levels);

}  // namespace quor::vision
