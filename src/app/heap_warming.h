#pragma once

#include <cstddef>
#include <functional>

namespace quor {

// Heap memory faulted in ahead of its use. In a virtual machine the first touch of a page costs some 3 µs,
// and the GL driver's first compile and draws take some 10 MB of fresh heap on the main thread, which until
// then only waits for the window to open. So it touches the memory while it waits, and frees it into the
// heap's bins for those allocations to take; a last block keeps it off the top of the heap, which would be
// given back to the system at once. Main thread only.
class HeapWarming {
public:
    HeapWarming() = default;
    HeapWarming(const HeapWarming&) = delete;
    HeapWarming& operator=(const HeapWarming&) = delete;
    // Lets the heap shrink again.
    ~HeapWarming();

    // Block by block while `waiting` holds, up to `most` bytes.
    void While(const std::function<bool()>& waiting, std::size_t most);

private:
    void* plug = nullptr;
};

}  // namespace quor
