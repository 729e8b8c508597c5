#include "behaviour/graph_memory.h"

#include <cstring>

#include <gtest/gtest.h>

namespace quor::test {
namespace {

using namespace behaviour;

TEST(GraphMemoryTest, TheInnermostScopeGivesMemoryInTurnAndTheHeapTheRest) {
    GraphMemory outer, inner;
    void* const before = GraphMemory::Allocate(24);
    {
        const GraphMemory::Scope outerScope(outer);
        auto* const first = static_cast<std::byte*>(GraphMemory::Allocate(24));
        auto* const second = static_cast<std::byte*>(GraphMemory::Allocate(100));
        EXPECT_EQ(second - first, 32 + 16);  // one after the other: rounded up, and the next one's header
        {
            const GraphMemory::Scope innerScope(inner);
            // Larger than any block, and written to its end.
            void* const large = GraphMemory::Allocate(std::size_t(3) << 20);
            std::memset(large, 1, std::size_t(3) << 20);
            GraphMemory::Free(large);
        }
        auto* const third = static_cast<std::byte*>(GraphMemory::Allocate(8));
        EXPECT_EQ(third - second, 112 + 16);
        GraphMemory::Free(first);
        GraphMemory::Free(second);
        GraphMemory::Free(third);
    }
    void* const after = GraphMemory::Allocate(24);
    GraphMemory::Free(before);
    GraphMemory::Free(after);
    GraphMemory::Free(nullptr);
}

}  // namespace
}  // namespace quor::test
