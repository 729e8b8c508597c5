/*
 * Supplies the markers and the vision backend that the benchmarks share. Markers are made on
 * demand and kept for the whole process, so the cost of preparing one is paid and measured once.
 */
#include "bench/vision/material.h"

#include <filesystem>
#include <map>
#include <set>

#include "backends/image/png_jpeg_codec.h"
#include "backends/vision/opencv_vision.h"
#include "platform/core/files.h"

namespace quor::bench {
namespace {

cv::Mat PictureNumber(int n) {
    // The set sorts by path, so numbers do not depend on directory order. With 3 photographs,
    // marker 3 is the first drawn one.
    std::set<std::string> photographs;
    if (const char* folder = std::getenv("QUOR_BENCH_PICTURES")) {
        for (const auto& file : std::filesystem::directory_iterator(folder)) photographs.insert(file.path());
    }
    if (n >= int(photographs.size())) return studio::Artwork(n);
    return studio::ToGray(PngJpegCodec().Decode(ReadFile(*std::next(photographs.begin(), n)).value()));
}

}  // namespace

const Marker& MarkerNumber(int n) {
    // A map keeps its elements in place, so returned references stay good as markers are added.
    static std::map<int, Marker> markers;
    Marker& marker = markers[n];
    if (!marker.model) {
        marker.picture = PictureNumber(n);
        marker.secondsToPrepare =
            CpuSecondsOf([&] { marker.model = TheVision().Prepare(studio::ToBitmap(marker.picture)); });
    }
    return marker;
}

ImageModels FirstModels(int count) {
    ImageModels models;
    for (int n = 0; n < count; ++n) models.push_back(MarkerNumber(n).model);
    return models;
}

const Vision& TheVision() {
    static const OpenCvVision vision;
    return vision;
}

}  // namespace quor::bench
