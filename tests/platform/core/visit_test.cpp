/*
 * Checks how long a Visit taken from a Visits counts as lasting: until the next beginning, the
 * end, or the destruction of the Visits itself. Holders keep their Visit and ask it later, so the
 * answer must change without their being told.
 */
#include "platform/core/visit.h"

#include <memory>

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(Visit, LastsFromItsBeginningToTheNextBeginningOrEnd) {
    auto visits = std::make_unique<Visits>();
    EXPECT_FALSE(visits->Current().Lasts()) << "Before the first stay";
    const Visit first = visits->Begin();
    EXPECT_TRUE(first.Lasts() && visits->Current().Lasts() && visits->IsOpen());

    const Visit second = visits->Begin();
    EXPECT_FALSE(first.Lasts());
    EXPECT_TRUE(second.Lasts());
    visits->End();
    EXPECT_FALSE(second.Lasts() || visits->Current().Lasts() || visits->IsOpen());
    visits->End();
    EXPECT_FALSE(second.Lasts()) << "A second end began nothing";

    // A copy, as of a component copied with its object, has stays of its own.
    const Visit third = visits->Begin();
    const Visits copy = *visits;
    EXPECT_FALSE(copy.IsOpen() || copy.Current().Lasts());
    EXPECT_TRUE(third.Lasts());

    // The visit is asked after its Visits was destroyed, so it must not depend on that object
    // still existing.
    visits.reset();
    EXPECT_FALSE(third.Lasts()) << "Its thing is gone";
    EXPECT_FALSE(Visit().Lasts());
}

}  // namespace
}  // namespace quor
