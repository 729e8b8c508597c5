#pragma once

#include <string_view>
#include <type_traits>

#include "behaviour/value_sockets.h"

// A module declares its value sockets as members, in the order of its default sockets:
//
//     In<bool> in{this, "in"};
//     Out<bool> result{this, "result", &Not::Negate};
//
// An id must outlive the module, as a literal does.
namespace quor::behaviour {

struct ConnectionDefinition {
    std::string_view id;
    Type type;
    bool byReference = false;

    bool operator==(const ConnectionDefinition&) const = default;
};

// The socket type of T; for Value, the type that takes anything.
template <class T>
Type SocketType() {
    return TypeOf<std::conditional_t<std::same_as<T, Value>, json::Any, T>>();
}

class InputDeclaration {
public:
    InputDeclaration(BaseBehaviour* module, const ConnectionDefinition& definition);
    InputDeclaration(const InputDeclaration&) = delete;
    InputDeclaration& operator=(const InputDeclaration&) = delete;

    // Looked up once. Throws Error when the graph left the module no socket that fits.
    InValue& Socket() const { return socket ? *socket : Bind(); }

    const ConnectionDefinition definition;

private:
    friend BaseBehaviour;

    InValue& Bind() const;

    BaseBehaviour& module;
    mutable InValue* socket = nullptr;
    InputDeclaration* next = nullptr;
};

// `co_await input` pulls it; Value::As says what that gives.
template <class T>
class In : public InputDeclaration {
public:
    In(BaseBehaviour* module, std::string_view id) : InputDeclaration(module, {id, TypeOf<T>()}) {}

    // Starts the pull. A module that can often answer at once looks whether it is ready before it
    // awaits it, which spares it a coroutine.
    Pull<T> Request() const { return Socket().template GetValue<T>(definition.type); }
    Pull<T> operator co_await() const { return Request(); }
};

// Gives the Value itself: anything, or else one of a type that is known only at run time.
template <>
class In<Value> : public InputDeclaration {
public:
    In(BaseBehaviour* module, std::string_view id, Type type = SocketType<Value>())
        : InputDeclaration(module, {id, type}) {}

    Pull<Value> Request() const {
        if (definition.type == SocketType<Value>()) return {Socket().Request(), nullptr};
        return Socket().GetValue<Value>(definition.type);
    }
    Pull<Value> operator co_await() const { return Request(); }
};

// An input through which the variable at the other end is written.
class InRef : public InputDeclaration {
public:
    InRef(BaseBehaviour* module, std::string_view id, Type type)
        : InputDeclaration(module, {id, type, true}) {}

    void SetValue(Value value) const { Socket().SetValue(std::move(value)); }
};

class OutputDeclaration {
public:
    // Without a getter, the module links the socket itself.
    OutputDeclaration(BaseBehaviour* module, const ConnectionDefinition& definition, Getter getter = {});
    OutputDeclaration(const OutputDeclaration&) = delete;
    OutputDeclaration& operator=(const OutputDeclaration&) = delete;

    const ConnectionDefinition definition;

private:
    friend BaseBehaviour;

    Getter getter;
    OutputDeclaration* next = nullptr;
};

template <class T>
class Out : public OutputDeclaration {
public:
    Out(BaseBehaviour* module, std::string_view id) : OutputDeclaration(module, {id, SocketType<T>()}) {}

    // `compute` is a member function of the module, or a function without arguments that is no coroutine.
    // It gives a Task<Value>, a Pending or anything that makes a Value. Out<Value> may name the type.
    template <class Module, class Compute>
    Out(Module* module, std::string_view id, Compute compute, Type type = SocketType<T>())
        : OutputDeclaration(module, {id, type},
                            [module, compute]() -> Pending { return Call(module, compute); }) {}

private:
    template <class Module, class Compute>
    static auto Call(Module* module, const Compute& compute) {
        if constexpr (std::is_member_function_pointer_v<Compute>) {
            return (module->*compute)();
        } else {
            return compute();
        }
    }
};

}  // namespace quor::behaviour
