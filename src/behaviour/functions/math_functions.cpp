/*
 * Registers modules for functions of one number, for random numbers in a range and for distances
 * between points. Math pulls its single input in a coroutine of its own, while the other two leave
 * the pulling of both inputs to BinaryFunction and only supply Apply.
 */
#include <array>
#include <cmath>

#include "behaviour/functions/binary_function.h"
#include "behaviour/functions/components.h"
#include "behaviour/functions/functions.h"
#include "behaviour/module_registry.h"
#include "platform/engine/random.h"

namespace quor::behaviour {
namespace {

enum class MathFunction {
    SQUARE_ROOT,
    SQUARED,
    SINUS,
    COSINUS,
    TANGENT,
    ARCUS_SINUS,
    ARCUS_COSINUS,
    ARCUS_TANGENT,
    RANDOM
};
// Same order as the enumerators, so both lists change together.
constexpr auto EnumNames(MathFunction) {
    return std::array{"SQUARE_ROOT", "SQUARED",       "SINUS",         "COSINUS", "TANGENT",
                      "ARCUS_SINUS", "ARCUS_COSINUS", "ARCUS_TANGENT", "RANDOM"};
}

// Angles are in radians, as in the standard library. Input outside a function's domain gives NaN
// and no error, such as the root of -1 or the arcsine of 2.
float Calculate(MathFunction function, float x) {
    using enum MathFunction;
    switch (function) {
        case SQUARE_ROOT:
            return std::sqrt(x);
        case SQUARED:
            return x * x;
        case SINUS:
            return std::sin(x);
        case COSINUS:
            return std::cos(x);
        case TANGENT:
            return std::tan(x);
        case ARCUS_SINUS:
            return std::asin(x);
        case ARCUS_COSINUS:
            return std::acos(x);
        case ARCUS_TANGENT:
            return std::atan(x);
        case RANDOM:
            // The input scales the random number, so an input of 0 gives 0.
            return x * RandomValue();
    }
    // A number without an enumerator yields 0 here, where the modules with operators throw.
    return 0;
}

class Math final : public BaseBehaviour {
    void Options(json::MemberTable& member) override { member("function", function); }
    Task<Value> CalculateResult() { co_return Calculate(function, co_await value); }

    In<float> value{this, "value"};
    Out<float> result{this, "result", &Math::CalculateResult};
    MathFunction function{};
};

// Draws anew at each evaluation, so two pulls with the same bounds can differ.
struct GetRandomNumber final : BinaryFunction<GetRandomNumber, float, float> {
    GetRandomNumber() : BinaryFunction("min", "max", "value") {}
    static float Apply(float min, float max) { return RandomRange(min, max); }
};

template <class Vector>
struct GetDistance final : BinaryFunction<GetDistance<Vector>, Vector, float> {
    GetDistance() : GetDistance::BinaryFunction("positionA", "positionB", "distance") {}
    // Length of the difference: (1, 1) and (4, 5) differ by (-3, -4), which gives 5.
    static float Apply(Vector a, Vector b) { return Length(a - b); }
};

}  // namespace

void RegisterMathFunctions() {
    RegisterModule<Math>("Functions.Math");
    RegisterModule<GetRandomNumber>("Functions.GetRandomNumber");
    RegisterModule<GetDistance<Vector2>>("Functions.GetDistance2D");
    RegisterModule<GetDistance<Vector3>>("Functions.GetDistance3D");
}

}  // namespace quor::behaviour
