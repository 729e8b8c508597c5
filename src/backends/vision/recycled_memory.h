#pragma once

#include <vector>

#include <opencv2/core.hpp>

namespace quor::vision {

// SIFT builds some 40 MB of pyramids for every frame, and getting fresh pages from the system can take as
// long as the search itself. This keeps the large matrices of one round of work for the next.
class RecycledMemory {
public:
    // Makes OpenCV's matrices recyclable. Call it before any thread uses OpenCV.
    static void Install();

    RecycledMemory() = default;
    RecycledMemory(const RecycledMemory&) = delete;
    RecycledMemory& operator=(const RecycledMemory&) = delete;
    ~RecycledMemory() { Release(); }

    // While a round lives, this thread's matrices come from the memory and go back to it.
    // What a round has no use for is released.
    class Round {
    public:
        explicit Round(RecycledMemory& memory);
        Round(const Round&) = delete;
        Round& operator=(const Round&) = delete;
        ~Round();
    };

private:
    class Allocator;

    void Release();

    std::vector<cv::UMatData*> spare;     // from the last round
    std::vector<cv::UMatData*> returned;  // in this one
};

}  // namespace quor::vision
