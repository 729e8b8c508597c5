/*
 * Checks that an event copes with handlers that change or destroy it during a call, and with
 * owners that have gone.
 */
#include "platform/core/event.h"

#include <string>

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(Event, ToleratesChangesWhileItIsRaised) {
    Event<> event;
    std::string calls;
    HandlerId first = 0, second = 0;
    first = event.Add([&] {
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { calls += "d"; });
        calls += "a";
    });
    second = event.Add([&] { calls += "b"; });
    event.Add([&] { calls += "c"; });
    event();
    event();
    // The first call gives "ac": b is removed before its turn, and d, added meanwhile, waits. The
    // second gives "cd".
    EXPECT_EQ(calls, "accd");
}

TEST(Event, MayBeDestroyedByAHandler) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    event->Add([&](int value) {
        event.reset();
        sum += value;
    });
    event->Add([&](int value) { sum += value; });
    (*event)(2);
    // The running handler finishes after the event is gone, and the next is skipped: 2, not 4.
    EXPECT_EQ(sum, 2);
}

TEST(Event, SkipsAHandlerWhoseOwnerIsGone) {
    struct Owner : std::enable_shared_from_this<Owner> {};
    auto owner = std::make_shared<Owner>();
    Event<> event;
    int calls = 0;
    event.Add(*owner, [&] { ++calls; });
    event();
    owner.reset();
    event();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace quor
