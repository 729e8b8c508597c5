#include "behaviour/graph_memory.h"

#include <cstddef>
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

int Read(const std::byte* memory) {
    return std::to_integer<int>(*static_cast<const volatile std::byte*>(memory));
}

TEST(GraphMemoryDeathTest, UnderTheAddressSanitizerAReadOfWhatIsNotHandedOutIsReported) {
    if (!__has_feature(address_sanitizer)) GTEST_SKIP() << "Only the address sanitizer sees poisoned memory";
    struct Case {
        const char* what;
        std::ptrdiff_t at;  // from the first of two allocations of 24 bytes, which lie one after the other
        bool freed;
    };
    const Case cases[] = {
        {"freed", 0, true},
        {"freed, at its end", 23, true},
        {"the rounding just past it", 24, false},
        {"the next one's header", 32, false},
        {"the unused tail of the block", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GraphMemory memory;
        const GraphMemory::Scope scope(memory);
        auto* const first = static_cast<std::byte*>(GraphMemory::Allocate(24));
        auto* const second = static_cast<std::byte*>(GraphMemory::Allocate(24));
        std::memset(first, 1, 24);
        std::memset(second, 2, 24);
        EXPECT_EQ(Read(first + 23), 1);
        EXPECT_EQ(Read(second), 2);
        if (c.freed) GraphMemory::Free(first);
        EXPECT_DEATH(Read(first + c.at), "use-after-poison");
        GraphMemory::Free(second);
        if (!c.freed) GraphMemory::Free(first);
    }
}

}  // namespace
}  // namespace quor::test
