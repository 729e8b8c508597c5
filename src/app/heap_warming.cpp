#include "app/heap_warming.h"

#include <cstdlib>
#include <vector>

namespace quor {
namespace {

// Below the size from which the allocator maps memory of its own for a block.
constexpr std::size_t kBlock = 64 << 10;
constexpr std::size_t kPage = 4096;

}  // namespace

HeapWarming::~HeapWarming() {
    std::free(plug);
}

void HeapWarming::While(const std::function<bool()>& waiting, std::size_t most) {
    std::vector<char*> blocks;
    while (blocks.size() * kBlock < most && waiting()) {
        auto* block = static_cast<char*>(std::malloc(kBlock));
        if (!block) break;
        for (std::size_t at = 0; at < kBlock; at += kPage) static_cast<volatile char*>(block)[at] = 0;
        blocks.push_back(block);
    }
    if (blocks.empty()) return;
    std::free(plug);
    plug = blocks.back();
    blocks.pop_back();
    for (char* block : blocks) std::free(block);
}

}  // namespace quor
