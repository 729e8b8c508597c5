/*
 * Registers arithmetic on numbers and vectors, logic on two booleans, and negation. The two-input
 * modules get their values from BinaryFunction and choose the operation in Apply by an option; Not
 * pulls its single input itself. An operation outside the enumeration fails the pull.
 */
#include <array>
#include <cmath>

#include "behaviour/functions/binary_function.h"
#include "behaviour/functions/components.h"
#include "behaviour/functions/functions.h"
#include "behaviour/module_registry.h"

namespace quor::behaviour {
namespace {

enum class ArithmeticOperator { PLUS, MINUS, MULTIPLY, DIVIDE, MODULO, AND, OR, XOR, SHIFTLEFT, SHIFTRIGHT };
// The position of a name is the value of its enumerator, so the order has to match.
constexpr auto EnumNames(ArithmeticOperator) {
    return std::array{"PLUS", "MINUS", "MULTIPLY", "DIVIDE",    "MODULO",
                      "AND",  "OR",    "XOR",      "SHIFTLEFT", "SHIFTRIGHT"};
}

enum class BooleanOperator { AND, NAND, OR, NOR, XOR, NXOR };
constexpr auto EnumNames(BooleanOperator) {
    return std::array{"AND", "NAND", "OR", "NOR", "XOR", "NXOR"};
}

float Calculate(ArithmeticOperator operation, float a, float b) {
    using enum ArithmeticOperator;
    switch (operation) {
        case PLUS:
            return a + b;
        case MINUS:
            return a - b;
        case MULTIPLY:
            return a * b;
        case DIVIDE:
            // Division by zero raises no error: it gives an infinity, or NaN for 0 / 0.
            return a / b;
        case MODULO:
            // The remainder takes the sign of the first operand: -7 and 3 give -1, not 2.
            return std::fmod(a, b);
        case AND:
            // The bitwise operators work on integers made from the floats and turn the outcome
            // back into a float: 6 AND 3 gives 2.
            return float(ToInteger(a) & ToInteger(b));
        case OR:
            return float(ToInteger(a) | ToInteger(b));
        case XOR:
            return float(ToInteger(a) ^ ToInteger(b));
        case SHIFTLEFT:
            // Only the low five bits of the shift count matter, which keeps it within 0 to 31: a
            // count of 33 shifts by 1, so 3 becomes 6.
            return float(ToInteger(a) << (ToInteger(b) & 31));
        case SHIFTRIGHT:
            return float(ToInteger(a) >> (ToInteger(b) & 31));
    }
    ThrowUnknownOperator();
}

template <class T>
class ArithmeticOperation final : public BinaryFunction<ArithmeticOperation<T>, T, T> {
public:
    // The output is named after the kind of T, for example "number" for float.
    ArithmeticOperation() : ArithmeticOperation::BinaryFunction("valueA", "valueB", kSocketOfKind<T>) {}

    // Public because the base class calls it on the derived type. Vectors are handled axis by
    // axis: (6, 8) DIVIDE (2, 4) gives (3, 2).
    T Apply(T a, T b) const {
        return ByComponent(a, b, [this](float x, float y) { return Calculate(operation, x, y); });
    }

private:
    void Options(json::MemberTable& member) override { member("operation", operation); }

    ArithmeticOperator operation{};
};

class BooleanOperation final : public BinaryFunction<BooleanOperation, bool, bool> {
public:
    BooleanOperation() : BinaryFunction("valueA", "valueB", "result") {}

    // Both inputs have been pulled before this runs, so a false first input of AND does not spare
    // the second pull.
    bool Apply(bool a, bool b) const {
        using enum BooleanOperator;
        switch (operation) {
            case AND:
                return a && b;
            case NAND:
                return !(a && b);
            case OR:
                return a || b;
            case NOR:
                return !(a || b);
            case XOR:
                return a != b;
            case NXOR:
                return a == b;
        }
        ThrowUnknownOperator();
    }

private:
    void Options(json::MemberTable& member) override { member("operation", operation); }

    BooleanOperator operation{};
};

class Not final : public BaseBehaviour {
    Task<Value> Negate() { co_return !co_await in; }

    In<bool> in{this, "in"};
    Out<bool> result{this, "result", &Not::Negate};
};

}  // namespace

void RegisterOperations() {
    RegisterModule<ArithmeticOperation<float>>("Functions.NumberOperation");
    RegisterModule<ArithmeticOperation<Vector2>>("Functions.Vector2Operation");
    RegisterModule<ArithmeticOperation<Vector3>>("Functions.Vector3Operation");
    RegisterModule<ArithmeticOperation<Vector4>>("Functions.Vector4Operation");
    RegisterModule<BooleanOperation>("Functions.BooleanOperation");
    RegisterModule<Not>("Functions.Not");
}

}  // namespace quor::behaviour
