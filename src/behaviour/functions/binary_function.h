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
    // What a pull of T gives, as Value::As says.
    using Input = decltype(std::declval<Pull<T>&>().await_resume());

    // Without a coroutine while both inputs answer at once, as they mostly do.
    Pending Evaluate() {
        Pull<T> first = inputA.Request();
        if (!first.await_ready()) return EvaluateLater(std::move(first));
        return EvaluateWith(first.await_resume());
    }
    Pending EvaluateWith(Input first) {
        Pull<T> second = inputB.Request();
        if (!second.await_ready()) return ApplyLater(std::move(first), std::move(second));
        return ApplyTo(std::move(first), second.await_resume());
    }
    Task<Value> EvaluateLater(Pull<T> first) { co_return co_await EvaluateWith(co_await first).ToTask(); }
    Task<Value> ApplyLater(Input first, Pull<T> second) {
        co_return ApplyTo(std::move(first), co_await second);
    }

    auto ApplyTo(Input first, Input second) {
        return static_cast<Module&>(*this).Apply(std::move(first), std::move(second));
    }

    In<T> inputA, inputB;
    Out<Result> result;
};

// For an option that holds a number which is no member of its enumeration.
[[noreturn]] inline void ThrowUnknownOperator() {
    throw KeyNotFoundError("The module has no such operator");
}

}  // namespace quor::behaviour
