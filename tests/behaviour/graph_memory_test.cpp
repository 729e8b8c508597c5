/*
 * Checks how GraphMemory hands out bytes while a Scope is open, and that the address sanitizer
 * reports wrong uses of them. The first test measures the distances between neighbouring
 * allocations, which fixes the layout of rounding and headers. The death test runs each use in a
 * child process on a fresh pair of allocations and compares how that child ends with the expected
 * report. Its offsets rest on the layout that the first test pins down.
 */
#include "behaviour/graph_memory.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace quor::test {
namespace {

using namespace behaviour;

TEST(GraphMemoryTest, TheInnermostScopeGivesMemoryInTurnAndTheHeapTheRest) {
    GraphMemory outer, inner;
    // Allocated with no scope open, so it comes from the heap, yet it is freed by the same Free as
    // the others.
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
        // With the inner scope closed, the outer memory goes on where it stopped; the large
        // allocation has not moved its position.
        auto* const third = static_cast<std::byte*>(GraphMemory::Allocate(8));
        // 100 bytes round up to 112, the next multiple of 16, and the third one's header of 16
        // follows, which makes 128.
        EXPECT_EQ(third - second, 112 + 16);
        GraphMemory::Free(first);
        GraphMemory::Free(second);
        GraphMemory::Free(third);
    }
    void* const after = GraphMemory::Allocate(24);
    // No scope is open here, so Free must find out from the allocation itself where it came from.
    // A null pointer is accepted too.
    GraphMemory::Free(before);
    GraphMemory::Free(after);
    GraphMemory::Free(nullptr);
}

// The volatile access keeps the compiler from dropping a read whose result is unused, without
// which the sanitizer would have nothing to report.
int Read(const std::byte* memory) {
    return std::to_integer<int>(*static_cast<const volatile std::byte*>(memory));
}

// Two allocations of 24 bytes, which lie one after the other in a graph's memory, filled.
struct TwoAllocations {
    TwoAllocations() {
        // The scope ends with the constructor, so the cases free these allocations with no scope
        // open, unless they open one themselves.
        const GraphMemory::Scope scope(*memory);
        first = static_cast<std::byte*>(GraphMemory::Allocate(24));
        second = static_cast<std::byte*>(GraphMemory::Allocate(24));
        std::memset(first, 1, 24);
        std::memset(second, 2, 24);
    }

    // Optional, so that a case can end the memory before it frees what came from it. It is
    // declared first because the constructor's body already uses it.
    std::optional<GraphMemory> memory{std::in_place};
    std::byte* first;
    std::byte* second;
};

TEST(GraphMemoryDeathTest, UnderTheAddressSanitizerAUseOfWhatIsNotHandedOutIsReported) {
    if (!__has_feature(address_sanitizer)) GTEST_SKIP() << "Only the address sanitizer sees poisoned memory";
    struct Case {
        const char* what;
        std::function<void(TwoAllocations&)> use;
        const char* report;  // none for a use that is sound
    };
    // Counted from the first allocation, bytes 0 to 23 are its own, 24 to 31 are rounding, 32 to
    // 47 hold the second one's header, and 48 to 71 are the second one's. Offset 200 lies beyond
    // both.
    const Case cases[] = {
        {"a read of what is freed",
         [](TwoAllocations& a) {
             GraphMemory::Free(a.first);
             Read(a.first);
         },
         "use-after-poison"},
        {"a read of what is freed, at its end",
         [](TwoAllocations& a) {
             GraphMemory::Free(a.first);
             Read(a.first + 23);
         },
         "use-after-poison"},
        {"a read of the rounding just past it", [](TwoAllocations& a) { Read(a.first + 24); },
         "use-after-poison"},
        {"a read of the next one's header", [](TwoAllocations& a) { Read(a.first + 32); },
         "use-after-poison"},
        {"a read of the unused tail of the block", [](TwoAllocations& a) { Read(a.first + 200); },
         "use-after-poison"},
        {"a second free",
         [](TwoAllocations& a) {
             GraphMemory::Free(a.first);
             GraphMemory::Free(a.first);
         },
         "use-after-poison"},
        {"a free after the memory is gone",
         [](TwoAllocations& a) {
             // The blocks have gone back to the heap by now, so the report names a freed heap area
             // instead of poisoned memory.
             a.memory.reset();
             GraphMemory::Free(a.first);
         },
         "heap-use-after-free"},
        {"a second free after the memory is gone",
         [](TwoAllocations& a) {
             GraphMemory::Free(a.first);
             a.memory.reset();
             GraphMemory::Free(a.first);
         },
         "heap-use-after-free"},
        {"reads and frees of what is handed out, then the memory going",
         [](TwoAllocations& a) {
             // In the child of a death test, which cannot report an expectation.
             const auto expect = [](int read, int value) {
                 // Any exit code but 0 fails the EXPECT_EXIT below.
                 if (read != value) std::_Exit(1);
             };
             expect(Read(a.first), 1);
             expect(Read(a.first + 23), 1);
             expect(Read(a.second), 2);
             GraphMemory::Free(a.first);
             expect(Read(a.second + 23), 2);
             GraphMemory::Free(a.second);
             a.memory.reset();
         },
         nullptr},
        {"allocations of no bytes, from the heap and from the graph, freed",
         [](TwoAllocations& a) {
             // Free reads a byte of each, which must be its own.
             {
                 const GraphMemory::Scope scope(*a.memory);
                 void* const first = GraphMemory::Allocate(0);
                 void* const second = GraphMemory::Allocate(0);
                 GraphMemory::Free(first);
                 GraphMemory::Free(second);
             }
             GraphMemory::Free(GraphMemory::Allocate(0));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TwoAllocations allocations;
        if (c.report) {
            EXPECT_DEATH(c.use(allocations), c.report);
        } else {
            // Reaching _Exit(0) proves that the use returned without a report. It ends the child
            // at once, without running destructors or exit handlers that could change the result.
            EXPECT_EXIT(
                {
                    c.use(allocations);
                    std::_Exit(0);
                },
                ::testing::ExitedWithCode(0), "");
        }
    }
}

}  // namespace
}  // namespace quor::test
