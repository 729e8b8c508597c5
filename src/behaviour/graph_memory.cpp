#include "behaviour/graph_memory.h"

#include <algorithm>
#include <new>
#include <utility>

#include <sanitizer/asan_interface.h>

namespace quor::behaviour {
namespace {

// Before each allocation, saying where it came from and how large it is; as large as the alignment that it
// must keep. In a graph's block it is poisoned, but while Free reads it.
struct alignas(std::max_align_t) Header {
    bool fromGraph = false;
    std::size_t bytes = 0;
};

constexpr std::size_t kSmallestBlock = std::size_t(4) << 10;
constexpr std::size_t kLargestBlock = std::size_t(1) << 20;

thread_local GraphMemory* current = nullptr;

}  // namespace

GraphMemory::Scope::Scope(GraphMemory& memory) : outer(std::exchange(current, &memory)) {}

GraphMemory::Scope::~Scope() {
    current = outer;
}

GraphMemory::~GraphMemory() {
    // The heap takes its memory back unpoisoned.
    for (const Block& block : blocks) ASAN_UNPOISON_MEMORY_REGION(block.bytes.get(), block.size);
}

void* GraphMemory::Allocate(std::size_t bytes) {
    // At least a byte, which Free reads to see that it is handed out.
    bytes = std::max<std::size_t>(bytes, 1);
    const std::size_t total = sizeof(Header) + bytes;
    void* const memory = current ? current->Take(total) : ::operator new(total);
    auto* const header = ::new (memory) Header{current != nullptr, bytes};
    if (header->fromGraph) ASAN_POISON_MEMORY_REGION(header, sizeof(Header));
    return header + 1;
}

void GraphMemory::Free(void* memory) noexcept {
    if (!memory) return;
    Header* const header = static_cast<Header*>(memory) - 1;
#if __has_feature(address_sanitizer)
    // The header of what is handed out is poisoned in a graph's block, so it must be unpoisoned to be read;
    // but only once the allocation is known to be handed out still. A read of its first byte, addressable
    // until it is freed, reports a second free as a use of what is poisoned, and a free after the graph's
    // memory or the heap took it back as a use of what the heap freed.
    static_cast<void>(*static_cast<const volatile std::byte*>(memory));
#endif
    ASAN_UNPOISON_MEMORY_REGION(header, sizeof(Header));
    if (!header->fromGraph) return ::operator delete(header);
    ASAN_POISON_MEMORY_REGION(header, sizeof(Header) + header->bytes);
}

void* GraphMemory::Take(std::size_t bytes) {
    const std::size_t rounded = (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    if (rounded > left) {
        const std::size_t wanted = blocks.empty() ? expected : 2 * blocks.back().size;
        const std::size_t size = std::max(rounded, std::clamp(wanted, kSmallestBlock, kLargestBlock));
        blocks.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
        next = blocks.back().bytes.get();
        left = size;
        ASAN_POISON_MEMORY_REGION(next, size);
    }
    std::byte* const taken = next;
    next += rounded;
    left -= rounded;
    // Not the rounding: a read just past the allocation is reported too.
    ASAN_UNPOISON_MEMORY_REGION(taken, bytes);
    return taken;
}

}  // namespace quor::behaviour
