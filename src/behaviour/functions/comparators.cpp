/*
 * Registers the modules that compare two inputs and yield a bool. Most derive from Comparator,
 * whose BinaryFunction base pulls the first input, then the second, and hands both to the module's
 * Apply, where the mode option chooses the comparison. The module for scene objects pulls its
 * sockets itself, because it has to see the raw values to tell a reference from an object. A mode
 * outside its enumeration fails the pull instead of giving false.
 */
#include <array>

#include "behaviour/behaviour_container.h"
#include "behaviour/functions/binary_function.h"
#include "behaviour/functions/components.h"
#include "behaviour/functions/functions.h"
#include "behaviour/module_registry.h"
#include "behaviour/references/references.h"
#include "behaviour/run_limits.h"
#include "platform/engine/game_object.h"

namespace quor::behaviour {
namespace {

enum class ArithmeticCompareOperator {
    EQUALS,
    UNEQUALS,
    LESSTHAN,
    GREATERTHAN,
    LESSTHANOREQUALS,
    GREATERTHANOREQUALS
};
// The parameter only selects the overload. The names stand in the order of the enumerators, so a
// new operator goes to the same position in both lists.
constexpr auto EnumNames(ArithmeticCompareOperator) {
    return std::array{"EQUALS",      "UNEQUALS",         "LESSTHAN",
                      "GREATERTHAN", "LESSTHANOREQUALS", "GREATERTHANOREQUALS"};
}

enum class ColorCompareOperator { RGB, ALPHA, RGBALPHA };
constexpr auto EnumNames(ColorCompareOperator) {
    return std::array{"RGB", "ALPHA", "RGBALPHA"};
}

// The one mode of the comparators of objects, materials and texts.
enum class EqualityOperator { EQUALS };
constexpr auto EnumNames(EqualityOperator) {
    return std::array{"EQUALS"};
}

using GameObjectCompareOperator = EqualityOperator;
using MaterialCompareOperator = EqualityOperator;
using StringCompareOperator = EqualityOperator;

void RequireKnown(EqualityOperator mode) {
    if (mode != EqualityOperator::EQUALS) ThrowUnknownOperator();
}

// Numbers are compared exactly; vectors are equal when they are very near, and ordered by length.
bool Equal(float a, float b) {
    // NaN equals nothing, itself included, so for it EQUALS gives false and UNEQUALS true.
    return a == b;
}
template <class Vector>
bool Equal(Vector a, Vector b) {
    // Squared distance against squared tolerance, which saves the root. A gap of 0.000005 on one
    // axis gives 2.5e-11, below 1e-10, so the vectors are equal; a gap of 0.00002 gives 4e-10 and
    // they are not.
    return SquaredLength(a - b) < 0.00001f * 0.00001f;
}
// A number keeps its sign here, so -5 is less than 3, while the vector (-5, 0) has length 5 and is
// greater than (3, 0).
float Size(float number) {
    return number;
}
template <class Vector>
float Size(Vector vector) {
    return Length(vector);
}

template <class Module, class Operator, class T>
class Comparator : public BinaryFunction<Module, T, bool> {
protected:
    // The defaults suit the modules for numbers, vectors and texts; colours and materials pass
    // socket ids of their own.
    explicit Comparator(std::string_view idA = "valueA", std::string_view idB = "valueB")
        : Comparator::BinaryFunction(idA, idB, "bool") {}

    void Options(json::MemberTable& member) override { member("mode", mode); }

    // Starts at 0, the first enumerator: EQUALS, or RGB for colours.
    Operator mode{};
};

// For vectors, equality looks at position and order at length. (3, 4) and (5, 0) both have length
// 5, so LESSTHANOREQUALS and GREATERTHANOREQUALS hold for them while EQUALS does not.
template <class T>
struct CompareArithmetic final : Comparator<CompareArithmetic<T>, ArithmeticCompareOperator, T> {
    bool Apply(T a, T b) const {
        using enum ArithmeticCompareOperator;
        // The base class depends on T, so the member is found only through this.
        switch (this->mode) {
            case EQUALS:
                return Equal(a, b);
            case UNEQUALS:
                return !Equal(a, b);
            case LESSTHAN:
                return Size(a) < Size(b);
            case GREATERTHAN:
                return Size(a) > Size(b);
            case LESSTHANOREQUALS:
                return Size(a) <= Size(b);
            case GREATERTHANOREQUALS:
                return Size(a) >= Size(b);
        }
        // Each case returns, so only a number without an enumerator gets here.
        ThrowUnknownOperator();
    }
};

struct CompareColor final : Comparator<CompareColor, ColorCompareOperator, ColorString> {
    CompareColor() : Comparator("colorA", "colorB") {}

    // The mode is looked up first, so an unknown one fails the pull even when a colour is missing.
    bool Apply(const std::shared_ptr<ColorString>& first, const std::shared_ptr<ColorString>& second) const {
        using enum ColorCompareOperator;
        if (mode != RGB && mode != ALPHA && mode != RGBALPHA) ThrowUnknownOperator();
        const Color a = Require(first).GetColor();
        const Color b = Require(second).GetColor();
        // RGB and ALPHA compare channels exactly, but RGBALPHA uses the vector tolerance. Two
        // colours whose red differs by 0.000005 are unequal under RGB and equal under RGBALPHA.
        if (mode == RGB) return a.r == b.r && a.g == b.g && a.b == b.b;
        if (mode == ALPHA) return a.a == b.a;
        return Equal(Vector4(a.r, a.g, a.b, a.a), Vector4(b.r, b.g, b.b, b.a));
    }
};

struct CompareMaterial final : Comparator<CompareMaterial, MaterialCompareOperator, MaterialReference> {
    CompareMaterial() : Comparator("materialA", "materialB") {}

    bool Apply(const std::shared_ptr<MaterialReference>& a,
               const std::shared_ptr<MaterialReference>& b) const {
        RequireKnown(mode);
        // Compares what the references give, so two separate references to one material count as
        // equal.
        return Require(a).GetMaterial() == Require(b).GetMaterial();
    }
};

struct CompareString final : Comparator<CompareString, StringCompareOperator, std::string> {
    bool Apply(const std::optional<std::string>& a, const std::optional<std::string>& b) const {
        RequireKnown(mode);
        // The work is counted before the comparison, by the length of both texts; a missing text
        // adds 0.
        RunLimits::CountBulk((a ? a->size() : 0) + (b ? b->size() : 0));
        // Two missing texts are equal, but a missing text is not equal to an empty one.
        return a == b;
    }
};

// Its sockets are declared for plain scene objects, but nearly everything in a graph is a reference to
// one, so it takes either.
class CompareGameObject final : public BaseBehaviour {
    void Options(json::MemberTable& member) override { member("mode", mode); }

    // Brings both kinds down to a handle of the object, so that a reference and the object it
    // finds compare as the same.
    static Handle<GameObject> ObjectOf(const Value& value) {
        if (value.Is<GameObjectReference>()) return value.As<GameObjectReference>()->FindGameObject();
        return value.As<GameObject>();
    }

    // The runtime resolves a default only where the socket is declared for references.
    void CustomInitialization(BehaviourRepository&) override {
        for (const InValue* socket : {&a.Socket(), &b.Socket()}) {
            // Only a default that will really be used is preloaded: a socket with a target
            // behaviour is skipped, and so is a default that is a plain object.
            if (socket->targetBehaviourID.IsEmpty() && socket->defaultValue.Is<GameObjectReference>())
                socket->defaultValue.As<GameObjectReference>()->PreloadGameObject(*Container().RootObject);
        }
    }

    Task<Value> Compare() {
        // The first input is pulled and resolved before the second pull starts.
        const Handle<GameObject> first = ObjectOf(co_await a.Socket().GetValue());
        const Handle<GameObject> second = ObjectOf(co_await b.Socket().GetValue());
        // As in the other comparators, both inputs have been pulled by the time an unknown mode
        // fails.
        RequireKnown(mode);
        co_return first == second;
    }

    In<GameObject> a{this, "gameobjectA"};
    In<GameObject> b{this, "gameobjectB"};
    Out<bool> result{this, "bool", &CompareGameObject::Compare};
    GameObjectCompareOperator mode{};
};

}  // namespace

void RegisterComparators() {
    RegisterModule<CompareArithmetic<float>>("Functions.CompareNumber");
    RegisterModule<CompareArithmetic<Vector2>>("Functions.CompareVector2");
    RegisterModule<CompareArithmetic<Vector3>>("Functions.CompareVector3");
    RegisterModule<CompareArithmetic<Vector4>>("Functions.CompareVector4");
    RegisterModule<CompareColor>("Functions.CompareColor");
    RegisterModule<CompareGameObject>("Functions.CompareGameObject");
    RegisterModule<CompareMaterial>("Functions.CompareMaterial");
    RegisterModule<CompareString>("Functions.CompareString");
}

}  // namespace quor::behaviour
