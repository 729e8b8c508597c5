#include "behaviour/id.h"

#include <gtest/gtest.h>

#include "behaviour/trigger_sockets.h"
#include "util/json/json_serializer.h"

namespace quor::test {
namespace {

using namespace behaviour;

// Every pair of texts around where each kind stops holding its text in itself, through every way of
// changing one.
template <class Text>
void KeepsItsText() {
    const std::string texts[] = {"", "a", std::string(Text::kInline, 'i'),
                                 std::string(Text::kInline + 1, 'h'), std::string(300, 'l')};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const Text original(a);
            Text copy = original;
            EXPECT_EQ(copy, a);
            copy = Text(b);
            EXPECT_EQ(copy, b);
            copy = original;
            EXPECT_EQ(copy, a);
            copy = b;
            EXPECT_EQ(copy, b);
            Text moved = std::move(copy);
            EXPECT_EQ(moved, b);
            EXPECT_TRUE(copy.IsEmpty());  // NOLINT(bugprone-use-after-move): a moved-from one is empty
            moved = Text(a);
            EXPECT_EQ(moved, a);
            const Text& same = moved;
            moved = same;
            EXPECT_EQ(moved, a);
            moved = std::string_view(moved).substr(a.empty() ? 0 : 1);
            EXPECT_EQ(moved, a.empty() ? "" : a.substr(1));
            EXPECT_EQ(original, a);
        }
    }
}

// A view of nothing has no pointer at all, which the copying must never be handed.
template <class Text>
void TakesAViewOfNothing() {
    Text text{std::string_view{}};
    EXPECT_TRUE(text.IsEmpty());
    text = std::string_view{};
    EXPECT_TRUE(text.IsEmpty());
}

TEST(IdTest, KeepsAnyTextThroughCopiesMovesAndAssignments) {
    KeepsItsText<Id>();
    KeepsItsText<SocketId>();
    TakesAViewOfNothing<Id>();
    TakesAViewOfNothing<SocketId>();
}

TEST(IdTest, ReadsAndWritesAsText) {
    const std::string module(45, 'm'), socket(30, 's');
    const TriggerReference reference{module, socket};
    const std::string json = ToJson(reference);
    EXPECT_EQ(json, R"({"targetModuleID":")" + module + R"(","targetTriggerOutputID":")" + socket + "\"}");
    const auto read = FromJson<TriggerReference>(json);
    EXPECT_EQ(read.targetModuleID, module);
    EXPECT_EQ(read.targetTriggerOutputID, socket);
    EXPECT_EQ(fmt::format("[{:>3}] {}", SocketId("id"), read.targetModuleID), "[ id] " + module);
    EXPECT_EQ("<" + Id("x") + ">", "<x>");
}

}  // namespace
}  // namespace quor::test
