#pragma once

#include <memory>
#include <vector>

#include "backends/vision/descriptor_forest.h"
#include "backends/vision/marker_model.h"

namespace quor::vision {

// A marker that may be in a frame, and roughly where.
struct Candidate {
    std::size_t marker;  // its place in the list that the index was made of
    cv::Matx33d homography;
};

// The features of many markers in one forest of kd-trees, so that a search costs little more for a hundred
// than for one.
class MarkerIndex {
public:
    explicit MarkerIndex(std::vector<std::shared_ptr<const MarkerModel>> markers);

    // The likeliest first. Most are wrong unless the marker is really there: verify them.
    std::vector<Candidate> Search(const Features& frame) const;

private:
    // A row of the forest.
    struct Row {
        std::size_t marker;
        const Feature* feature;
    };

    std::vector<std::shared_ptr<const MarkerModel>> markers;
    std::vector<Row> rows;
    DescriptorForest forest;
};

}  // namespace quor::vision
