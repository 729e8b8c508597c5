#pragma once

#include <optional>

#include "backends/vision/gray_frame.h"
#include "backends/vision/homography.h"
#include "backends/vision/marker_model.h"

namespace quor::vision {

// Where a marker is in a frame, confirmed by its patches.
struct Alignment {
    // The share of the patches in view that were found. Glare and what covers the marker lower it.
    double Share() const { return double(pairs.Count()) / tried; }

    cv::Matx33d homography;  // marker coordinates to pixels
    PointPairs pairs;
    int tried = 1;
};

// Corrects a guess that is a few pixels off; nothing when the marker is not there.
std::optional<Alignment> Align(const MarkerModel& marker, const GrayFrame& frame, const cv::Matx33d& guess);

// Like Align, for a guess that may hold for only a part of the marker and may well be wrong altogether.
std::optional<Alignment> Verify(const MarkerModel& marker, const GrayFrame& frame, const cv::Matx33d& guess);

}  // namespace quor::vision
