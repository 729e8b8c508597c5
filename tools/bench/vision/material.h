#pragma once

#include <ctime>
#include <vector>

#include "bench/vision/studio/studio.h"

namespace quor::bench {

// The n-th marker picture, prepared at first use. They are drawn, unless the environment variable
// QUOR_BENCH_PICTURES names a folder of PNG or JPEG photographs, which then come first.
struct Marker {
    cv::Mat picture;
    std::shared_ptr<const ImageModel> model;
    double secondsToPrepare = 0;
};
const Marker& MarkerNumber(int n);
ImageModels FirstModels(int count);

const Vision& TheVision();

// This thread's processor time, which other load on the machine does not stretch.
template <class Work>
double CpuSecondsOf(Work&& work) {
    timespec start, end;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return double(end.tv_sec - start.tv_sec) + double(end.tv_nsec - start.tv_nsec) / 1e9;
}

}  // namespace quor::bench
