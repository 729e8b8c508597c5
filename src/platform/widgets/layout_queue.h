#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/widgets/rect_transform.h"

namespace quor {

// The topmost rectangles of a scene under which something has changed. It lays them out after
// each frame's updates.
class LayoutQueue {
public:
    LayoutQueue();
    LayoutQueue(const LayoutQueue&) = delete;
    LayoutQueue& operator=(const LayoutQueue&) = delete;
    ~LayoutQueue();

    void Add(RectTransform& top);
    void Run();

    // How often a rectangle was arranged, for tests and benchmarks.
    std::size_t arrangements = 0;

private:
    std::vector<Handle<RectTransform>> tops;
    HandlerId handler;
};

}  // namespace quor
