/*
 * Pins down the results of the calculating functions, above all at the edges where number types
 * differ: truncation, overflow, NaN, shift counts and rounding. Most tests evaluate one function
 * on literal inputs and compare it with a table. Those concerned with the order of inputs or with
 * random draws attach a graph and pull from it repeatedly, since each pull computes afresh.
 */
#include <cmath>
#include <limits>
#include <set>

#include "platform/core/errors.h"
#include "support/graphs/graph_test.h"

namespace quor::test {
namespace {

using ArithmeticTest = GraphTest;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// NaN is unequal even to itself, so expected NaN results need this in place of ==.
bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

TEST_F(ArithmeticTest, OperatorsAreDefinedForEveryNumber) {
    // The bitwise operators truncate both numbers to 32-bit integers first: 255.9 becomes 255,
    // -2.9 becomes -2, NaN becomes 0, and values out of range stop at the nearest limit. Shift
    // counts wrap at 32, so 33 shifts by 1 and -1 by 31. 3 shifted left by 30 runs into the sign
    // bit and gives -0x1p30. 16777216 OR 1 is 16777217, which a float cannot hold, so it rounds
    // back. MODULO takes the sign of its first operand.
    const std::tuple<std::string, float, float, float> cases[] = {
        {"PLUS", 1.5, 2, 3.5},         {"MINUS", 1, 3, -2},
        {"MULTIPLY", 1.5, -2, -3},     {"DIVIDE", 1, 4, 0.25},
        {"DIVIDE", -1, 0, -kInfinity}, {"DIVIDE", 0, 0, kNaN},
        {"MODULO", -7, 3, -1},         {"MODULO", 5.5, -2, 1.5},
        {"MODULO", 7, 0, kNaN},        {"AND", -1, 255.9, 255},
        {"AND", kNaN, 7, 0},           {"OR", -2.9, 0, -2},
        {"OR", 3e9, 0, 0x1p31},        {"OR", -kInfinity, 0, -0x1p31},
        {"OR", 16777216, 1, 16777216}, {"XOR", 5, 3, 6},
        {"SHIFTLEFT", 1, 32, 1},       {"SHIFTLEFT", 1, -1, -0x1p31},
        {"SHIFTLEFT", 3, 30, -0x1p30}, {"SHIFTLEFT", -1, 4, -16},
        {"SHIFTRIGHT", -8, 1, -4},     {"SHIFTRIGHT", 8, 33, 4},
    };
    for (const auto& [operation, a, b, expected] : cases) {
        const float result =
            Evaluate("Functions.NumberOperation", {a, b}, {{"operation", operation}}).As<float>();
        EXPECT_PRED2(Same, result, expected) << a << " " << operation << " " << b;
    }
}

TEST_F(ArithmeticTest, VectorsAreCombinedComponentByComponent) {
    EXPECT_EQ(
        Evaluate("Functions.Vector2Operation", {Vector2(1, 2), Vector2(3, 4)}, {{"operation", "MULTIPLY"}})
            .As<Vector2>(),
        Vector2(3, 8));
    // No operation is chosen here, and the default is addition.
    EXPECT_EQ(Evaluate("Functions.Vector3Operation", {Vector3(1, 2, 3), Vector3(1)}).As<Vector3>(),
              Vector3(2, 3, 4));
    // Each component has its own shift count: 16 shifted by 0, 1, 2 and 3.
    EXPECT_EQ(Evaluate("Functions.Vector4Operation", {Vector4(16), Vector4(0, 1, 2, 3)},
                       {{"operation", "SHIFTRIGHT"}})
                  .As<Vector4>(),
              Vector4(16, 8, 4, 2));
    EXPECT_EQ(Evaluate("Functions.GetDistance2D", {Vector2(1, 1), Vector2(4, 5)}).As<float>(), 5);
    EXPECT_EQ(Evaluate("Functions.GetDistance3D", {Vector3(2, 3, 6), Vector3()}).As<float>(), 7);
}

TEST_F(ArithmeticTest, BooleanOperatorsFollowTheirTruthTables) {
    const std::pair<std::string, std::string> tables[] = {{"AND", "0001"}, {"NAND", "1110"},
                                                          {"OR", "0111"},  {"NOR", "1000"},
                                                          {"XOR", "0110"}, {"NXOR", "1001"}};
    for (const auto& [operation, expected] : tables) {
        std::string table;
        // The rows count up in binary with the first input as the high bit: 00, 01, 10, 11. "0001"
        // is thus true for the last row alone.
        for (int row = 0; row < 4; ++row)
            table +=
                Evaluate("Functions.BooleanOperation", {row > 1, row % 2 == 1}, {{"operation", operation}})
                        .As<bool>()
                    ? '1'
                    : '0';
        EXPECT_EQ(table, expected) << operation;
    }
    // An input left out counts as false.
    EXPECT_TRUE(Evaluate("Functions.Not", {}).As<bool>());
}

TEST_F(ArithmeticTest, InputsArePulledInTurnAndTheFirstFailureEndsThePull) {
    Graph graph;
    // The first input takes two frames. If the inputs were pulled side by side, "b" would be
    // recorded during the pull that fails on "a".
    graph.Add("Test.Source", "a").In("frames", 2.f);
    graph.Add("Test.Source", "b");
    graph.Add("Functions.NumberOperation", "unknown")
        .Raw("operation", "99")
        .Wire("valueA", "a")
        .Wire("valueB", "b");
    graph.Add("Functions.Math", "no formula").Raw("function", "99").Wire("value", "b");
    Attach(graph);
    sources = {{"a", "text"}, {"b", 4.f}};
    EXPECT_THROW(Pull("unknown"), InvalidCastError);
    sources["a"] = 1.f;
    // Both inputs convert now, and only then is the unknown operation looked up and refused.
    // Functions.Math instead answers 0 for a formula it does not know.
    EXPECT_THROW(Pull("unknown"), KeyNotFoundError);
    EXPECT_EQ(Pull("no formula").As<float>(), 0);
    // The first pull stopped at "a", the second took "a" and "b", and the last took "b" even
    // though no formula used it.
    EXPECT_EQ(pulled, (Strings{"a", "a", "b", "b"}));
}

TEST_F(ArithmeticTest, MathWorksInRadians) {
    // The sine of 90 tells the units apart: it would be 1 in degrees. RANDOM draws between 0 and
    // its input, so an input of 0 leaves 0 as the sole result.
    const std::tuple<std::string, float, float> cases[] = {
        {"SQUARE_ROOT", 9, 3},
        {"SQUARED", -3, 9},
        {"SINUS", 90, 0.89399666},
        {"COSINUS", 0, 1},
        {"TANGENT", 1, 1.5574077},
        {"ARCUS_SINUS", 1, 1.5707964},
        {"ARCUS_COSINUS", -1, 3.1415927},
        {"ARCUS_TANGENT", 1, 0.7853982},
        {"RANDOM", 0, 0},
    };
    for (const auto& [function, x, expected] : cases)
        EXPECT_FLOAT_EQ(Evaluate("Functions.Math", {x}, {{"function", function}}).As<float>(), expected)
            << function;
}

TEST_F(ArithmeticTest, EveryPullDrawsAnewBetweenTheEnds) {
    Graph graph;
    // The ends are given in reverse, and the draws must still fall between them.
    graph.Add("Functions.GetRandomNumber", "reversed").In("min", -2.f).In("max", -5.f);
    graph.Add("Functions.Math", "scaled").Option("function", "RANDOM").In("value", -5.f);
    Attach(graph);
    for (const auto& [id, most] : {std::pair("reversed", -2.f), std::pair("scaled", 0.f)}) {
        std::set<float> draws;
        for (int i = 0; i < 100; ++i) draws.insert(Pull(id).As<float>());
        // Leaves room for a few chance repeats, but a value drawn once and kept would give a
        // single entry.
        EXPECT_GT(draws.size(), 90);
        // The set is sorted, so its first and last entries bound all the draws.
        EXPECT_GE(*draws.begin(), -5);
        EXPECT_LE(*draws.rbegin(), most);
    }
}

TEST_F(ArithmeticTest, InterpolationClampsItsTimeAndRoundsEachStep) {
    // The last case shows the rounding: 1 - 1e8 is not a float and becomes -1e8, so the sum ends
    // at 0 instead of 1. Times outside 0 to 1 stop at the ends, while NaN passes through the
    // clamp.
    const std::array<float, 4> cases[] = {
        {0, 10, 0.25, 2.5}, {0, 10, -1, 0}, {0, 10, 2, 10}, {0, 10, kNaN, kNaN}, {1e8, 1, 1, 0}};
    for (const auto& [from, to, time, expected] : cases)
        EXPECT_PRED2(Same, Evaluate("Functions.LerpNumber", {from, to, time}).As<float>(), expected);
    EXPECT_EQ(Evaluate("Functions.LerpVector2", {Vector2(0, 10), Vector2(10, 0), 0.25f}).As<Vector2>(),
              Vector2(2.5, 7.5));
}

TEST_F(ArithmeticTest, NumbersCompareExactlyAndVectorsByNearnessAndLength) {
    // Each digit answers one mode, in the order of the list in the loop. Vectors are equal when
    // they nearly coincide, but are ordered by length, so (1, 0) and (1.000001, 0) are both equal
    // and less. (3, 4, 0) and (0, 0, -5) are both 5 long: unequal, yet each at most and at least
    // the other. NaN satisfies UNEQUALS alone.
    const std::tuple<std::string, Value, Value, std::string> cases[] = {
        {"Number", 1.f, 1.f, "100011"},
        {"Number", 1.f, 1.000001f, "011010"},
        {"Number", 1.f, -2.f, "010101"},
        {"Number", kNaN, kNaN, "010000"},
        {"Vector2", Vector2(1, 0), Vector2(1.000001f, 0), "101010"},
        {"Vector2", Vector2(), Vector2(0.00001f, 0), "011010"},
        {"Vector3", Vector3(3, 4, 0), Vector3(0, 0, -5), "010011"},
        {"Vector4", Vector4(0, 0, 0, -2), Vector4(1, 0, 0, 0), "010101"},
    };
    for (const auto& [kind, a, b, expected] : cases) {
        std::string results;
        for (const char* mode :
             {"EQUALS", "UNEQUALS", "LESSTHAN", "GREATERTHAN", "LESSTHANOREQUALS", "GREATERTHANOREQUALS"})
            results += Evaluate("Functions.Compare" + kind, {a, b}, {{"mode", mode}}).As<bool>() ? '1' : '0';
        EXPECT_EQ(results, expected) << kind;
    }
}

}  // namespace
}  // namespace quor::test
