#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quor::behaviour {

// The memory of one graph's modules and socket lists, taken in turn from a few large blocks and given
// back all at once with the graph. Copied module after module, a graph so lies together in the order in
// which its steps visit it, rather than in whatever the heap had left free, which for a graph larger than
// the cache costs a visit to memory for nearly every socket. Under the address sanitizer, what a graph has
// freed, or not handed out yet, is poisoned, so that a use of it is reported as on the heap. Main thread
// only.
class GraphMemory {
public:
    GraphMemory() = default;
    GraphMemory(const GraphMemory&) = delete;
    GraphMemory& operator=(const GraphMemory&) = delete;
    ~GraphMemory();

    // While one lives, modules and socket lists made on this thread take their memory from `memory`,
    // which must outlive them.
    class Scope {
    public:
        explicit Scope(GraphMemory& memory);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        GraphMemory* outer;
    };

    // Sizes the first block for about that much, so that a small graph takes little and a large one few
    // blocks.
    void Expect(std::size_t bytes) { expected = bytes; }

    // For a module or a socket list: from the memory of the innermost Scope, else from the heap. Throws
    // std::bad_alloc.
    static void* Allocate(std::size_t bytes);
    // Gives what came from the heap back to it; what came from a graph goes with the graph. Any thread.
    // Under the address sanitizer, a second free, or a free after the graph's memory is gone, is reported.
    static void Free(void* memory) noexcept;

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };

    void* Take(std::size_t bytes);

    std::vector<Block> blocks;
    std::byte* next = nullptr;
    std::size_t left = 0;
    std::size_t expected = 0;
};

// For the socket lists of modules.
template <class T>
struct GraphAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;

    GraphAllocator() = default;
    template <class U>
    GraphAllocator(const GraphAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(GraphMemory::Allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t) noexcept { GraphMemory::Free(memory); }

    friend bool operator==(const GraphAllocator&, const GraphAllocator&) { return true; }
};

template <class T>
using GraphVector = std::vector<T, GraphAllocator<T>>;

}  // namespace quor::behaviour
