#include "behaviour/graph_memory.h"

#include <algorithm>
#include <new>
#include <utility>

namespace quor::behaviour {
namespace {

// Before each allocation, saying where it came from; as large as the alignment that it must keep.
struct alignas(std::max_align_t) Header {
    bool fromGraph = false;
};

constexpr std::size_t kSmallestBlock = std::size_t(4) << 10;
constexpr std::size_t kLargestBlock = std::size_t(1) << 20;

thread_local GraphMemory* current = nullptr;

}  // namespace

GraphMemory::Scope::Scope(GraphMemory& memory) : outer(std::exchange(current, &memory)) {}

GraphMemory::Scope::~Scope() {
    current = outer;
}

void* GraphMemory::Allocate(std::size_t bytes) {
    const std::size_t total = sizeof(Header) + bytes;
    void* const memory = current ? current->Take(total) : ::operator new(total);
    auto* const header = ::new (memory) Header{current != nullptr};
    return header + 1;
}

void GraphMemory::Free(void* memory) noexcept {
    if (!memory) return;
    Header* const header = static_cast<Header*>(memory) - 1;
    if (!header->fromGraph) ::operator delete(header);
}

void* GraphMemory::Take(std::size_t bytes) {
    bytes = (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (bytes > left) {
        const std::size_t wanted = blocks.empty() ? expected : 2 * blocksSize;
        const std::size_t size = std::max(bytes, std::clamp(wanted, kSmallestBlock, kLargestBlock));
        blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        next = blocks.back().get();
        left = size;
        blocksSize = size;
    }
    std::byte* const taken = next;
    next += bytes;
    left -= bytes;
    return taken;
}

}  // namespace quor::behaviour
