#pragma once

#include <string_view>
#include <utility>

#include "behaviour/base_behaviour.h"

namespace quor::behaviour {

// A function of two inputs of type T, pulled one after the other. `Module` derives from it and has
// `Apply(a, b)`.
template <class Module, class T, class Result>
class BinaryFunction : public BaseBehaviour {
protected:
    BinaryFunction(std::string_view idA, std::string_view idB, std::string_view resultID)
        : inputA(this, idA), inputB(this, idB), result(this, resultID, &BinaryFunction::Evaluate) {}

private:
    Task<Value> Evaluate() {
        auto first = co_await inputA;
        auto second = co_await inputB;
        co_return static_cast<Module&>(*this).Apply(std::move(first), std::move(second));
    }

    In<T> inputA, inputB;
    Out<Result> result;
};

// For an option that holds a number which is no member of its enumeration.
[[noreturn]] inline void ThrowUnknownOperator() {
    throw KeyNotFoundError("The module has no such operator");
}

}  // namespace quor::behaviour
