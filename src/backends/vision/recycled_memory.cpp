/*
 * Lends large matrix buffers from one round of work to the next. A Round points the thread-local
 * `inUse` at its memory, and the allocator then serves large matrices from there and collects what
 * is freed. When the round ends, the collected blocks become the spare ones of the next. Rounds on
 * one thread must not overlap, as there is a single pointer.
 */
#include "backends/vision/recycled_memory.h"

#include <algorithm>

namespace quor::vision {
namespace {

constexpr std::size_t kWorthKeeping = 128 << 10;

thread_local RecycledMemory* inUse = nullptr;

cv::UMatData* Take(std::vector<cv::UMatData*>& blocks, std::size_t size) {
    // Only an exact size in bytes matches; shape and type may differ.
    const auto found = std::ranges::find(blocks, size, &cv::UMatData::size);
    if (found == blocks.end()) return nullptr;
    cv::UMatData* block = *found;
    blocks.erase(found);
    return block;
}

}  // namespace

// Outside a round, and for anything but a large picture, it is OpenCV's own allocator.
class RecycledMemory::Allocator final : public cv::MatAllocator {
public:
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data, std::size_t* steps,
                           cv::AccessFlag access, cv::UMatUsageFlags usage) const override {
        const auto fresh = [&] { return standard.allocate(dims, sizes, type, data, steps, access, usage); };
        if (!inUse || dims != 2 || data || !steps) return fresh();
        // A reused block skips the standard allocator, so the steps must be filled in here, for
        // rows without gaps.
        steps[1] = CV_ELEM_SIZE(type);
        steps[0] = steps[1] * sizes[1];
        const std::size_t size = steps[0] * sizes[0];
        if (size < kWorthKeeping) return fresh();

        // Blocks already freed in this round go first, which leaves more of the last round's
        // untouched and so released at the end.
        cv::UMatData* block = Take(inUse->returned, size);
        if (!block) block = Take(inUse->spare, size);
        if (!block) block = fresh();
        // OpenCV frees a block through its `currAllocator`, so this brings it back to `deallocate`
        // below.
        block->currAllocator = this;
        return block;
    }

    bool allocate(cv::UMatData* block, cv::AccessFlag access, cv::UMatUsageFlags usage) const override {
        return standard.allocate(block, access, usage);
    }

    void deallocate(cv::UMatData* block) const override {
        inUse ? inUse->returned.push_back(block) : standard.deallocate(block);
    }

private:
    const cv::MatAllocator& standard = *cv::Mat::getStdAllocator();
};

void RecycledMemory::Install() {
    // Never destroyed, since static matrices may go later than any other static.
    static Allocator& allocator = *new Allocator;
    cv::Mat::setDefaultAllocator(&allocator);
}

RecycledMemory::Round::Round(RecycledMemory& memory) {
    inUse = &memory;
}

RecycledMemory::Round::~Round() {
    RecycledMemory& memory = *std::exchange(inUse, nullptr);
    // Release must come before the swap: it frees the leftovers and empties `spare`, so that
    // `returned` starts the next round empty.
    memory.Release();
    memory.spare.swap(memory.returned);
}

void RecycledMemory::Release() {
    for (cv::UMatData* block : std::exchange(spare, {})) cv::Mat::getStdAllocator()->deallocate(block);
}

}  // namespace quor::vision
