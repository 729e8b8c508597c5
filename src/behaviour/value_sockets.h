#pragma once

#include <string>
#include <string_view>

#include "behaviour/bound_call.h"
#include "behaviour/forward.h"
#include "behaviour/value.h"
#include "platform/core/task.h"

namespace quor::behaviour {

using Getter = BoundCall<Task<Value>()>;
using Setter = BoundCall<void(Value)>;

// A pull whose result must be of `type`; awaiting it gives what Value::As<T> gives. Pull<Value> gives
// the Value itself, unchecked when there is no type.
template <class T>
struct [[nodiscard]] Pull {
    bool await_ready() const noexcept { return task.IsDone(); }
    template <class Coroutine>
    void await_suspend(Coroutine outer) noexcept {
        task.await_suspend(outer);
    }
    auto await_resume() {
        Value value = task.Get();
        if constexpr (std::same_as<T, Value>) {
            if (type) value.RequireType(type);
            return value;
        } else {
            return value.As<T>();
        }
    }

    Task<Value> task;
    Type type;
};

// An output socket. One that is by reference, "OutReference" in JSON, can also be written to.
class OutValue {
public:
    OutValue();
    OutValue(std::string id, Type type, bool byReference = false)
        : outputID(std::move(id)), valueType(type), byReference(byReference) {}

    void LinkGetter(Getter function) {
        getter = std::move(function);
        held = nullptr;
    }
    // In place of a getter: the socket yields what `value` holds at the time.
    void LinkValue(const Value& value) { held = &value; }
    void LinkSetter(Setter function) { setter = std::move(function); }

    // Evaluates anew. Throws Error when the value depends on itself.
    Task<Value> GetValue() { return held ? Task<Value>::FromResult(*held) : Compute(); }
    template <class T>
    Pull<T> GetValue() {
        if (valueType != TypeOf<T>()) ThrowWrongRequest(TypeOf<T>());
        return {GetValue(), valueType};
    }
    void SetValue(Value value) const {
        if (setter) setter(std::move(value));
    }

    void Members(json::MemberTable& member);

    std::string outputID;
    Type valueType = nullptr;
    bool byReference = false;

private:
    Task<Value> Compute();
    [[noreturn]] void ThrowWrongRequest(Type requested) const;

    bool computing = false;
    const Value* held = nullptr;
    Getter getter;
    Setter setter;
};

// An input socket, which holds the value edge. One that is by reference, "InReference" in JSON, can
// also write through that edge.
class InValue {
public:
    InValue();
    // Throws Error for a default of another type.
    InValue(std::string id, Type type, Value defaultValue, bool byReference = false);

    // Finds the output that the edge names. Throws Error when there is none that fits.
    void InitializeConnection(BehaviourRepository& repository);
    // For building a graph in code.
    void AddConnection(IBehaviour& module, std::string_view outputID);

    Task<Value> GetValue() const {
        return connection ? connection->GetValue() : Task<Value>::FromResult(defaultValue);
    }
    template <class T>
    Pull<T> GetValue(Type requested = TypeOf<T>()) const {
        if (valueType != requested) ThrowWrongRequest(requested);
        return {GetValue(), requested};
    }
    void SetValue(Value value) const;

    void Members(json::MemberTable& member);

    std::string inputID;
    Value defaultValue;
    Type valueType = nullptr;
    std::string targetBehaviourID;
    std::string targetOutputID;
    bool byReference = false;

private:
    [[noreturn]] void ThrowWrongRequest(Type requested) const;

    OutValue* connection = nullptr;
};

}  // namespace quor::behaviour
