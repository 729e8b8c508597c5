#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "behaviour/bound_call.h"
#include "behaviour/forward.h"
#include "behaviour/id.h"
#include "behaviour/value.h"
#include "platform/core/task.h"

namespace quor::behaviour {

// What a pull gives: the value, when it is there at once, or else the task that gives it later. Most
// values are there at once, and then neither a coroutine nor a copy is made before the value is taken.
class [[nodiscard]] Pending {
public:
    // Made in place from anything that makes a Value.
    template <class Made>
        requires std::constructible_from<Value, Made>
    Pending(Made made) : value(std::move(made)) {}
    Pending(Task<Value> task) : task(std::move(task)) {}
    // A value that stays where it is until it is taken, as a variable's or a default does. So take it
    // before anything else runs, as `co_await` does.
    static Pending Of(const Value& held) {
        Pending pending{Value()};
        pending.held = &held;
        return pending;
    }

    bool IsReady() const noexcept { return !task || task->IsDone(); }
    // Only for one that is not ready.
    Task<Value>& Waiting() noexcept { return *task; }

    // Once it is ready. Throws the error of a task that failed.
    Value Take() {
        if (held) return *held;
        return task ? task->Get() : std::move(value);
    }
    // The same as Take().As<T>(), without copying a held value.
    template <class T>
    auto TakeAs() {
        return held ? held->As<T>() : Take().template As<T>();
    }
    Task<Value> ToTask() && { return IsReady() ? Task<Value>::FromResult(Take()) : std::move(*task); }

private:
    const Value* held = nullptr;
    Value value;
    std::optional<Task<Value>> task;
};

using Getter = BoundCall<Pending()>;
using Setter = BoundCall<void(Value&&)>;

// A pull whose result must be of `type`; awaiting it gives what Value::As<T> gives. Pull<Value> gives
// the Value itself, unchecked when there is no type.
template <class T>
struct [[nodiscard]] Pull {
    bool await_ready() const noexcept { return pending.IsReady(); }
    template <class Coroutine>
    void await_suspend(Coroutine outer) noexcept {
        pending.Waiting().await_suspend(outer);
    }
    auto await_resume() {
        if constexpr (std::same_as<T, Value>) {
            Value value = pending.Take();
            if (type) value.RequireType(type);
            return value;
        } else {
            return pending.TakeAs<T>();
        }
    }

    // Hands on what awaiting gives, as a Value; without a coroutine when it is ready.
    Pending Forward() && {
        if (await_ready()) return await_resume();
        return ForwardLater(std::move(*this));
    }

    Pending pending;
    Type type;

private:
    static Task<Value> ForwardLater(Pull pull) { co_return co_await pull; }
};

// An output socket. One that is by reference, "OutReference" in JSON, can also be written to.
class OutValue {
public:
    OutValue();
    OutValue(SocketId id, Type type, bool byReference = false)
        : valueType(type), byReference(byReference), outputID(std::move(id)) {}

    void LinkGetter(Getter function) {
        getter = function;
        held = nullptr;
    }
    // In place of a getter: the socket yields what `value` holds at the time.
    void LinkValue(const Value& value) { held = &value; }
    void LinkSetter(Setter function) { setter = function; }

    // Evaluates anew. Throws Error when the value depends on itself.
    Pending Request() { return held ? Pending::Of(*held) : Compute(); }
    Task<Value> GetValue() { return Request().ToTask(); }
    template <class T>
    Pull<T> GetValue() {
        if (valueType != TypeOf<T>()) ThrowWrongRequest(TypeOf<T>());
        return {Request(), valueType};
    }
    void SetValue(Value&& value) const {
        if (setter) setter(std::move(value));
    }

    void Members(json::MemberTable& member);

private:
    Pending Compute();
    [[noreturn]] void ThrowWrongRequest(Type requested) const;

    // The fields that a pull reads come first, to share a cache line.
    const Value* held = nullptr;
    Getter getter;

public:
    Type valueType = nullptr;
    bool byReference = false;

private:
    bool computing = false;
    Setter setter;

public:
    SocketId outputID;
};

// An input socket, which holds the value edge. One that is by reference, "InReference" in JSON, can
// also write through that edge.
class InValue {
public:
    InValue();
    // Throws Error for a default of another type.
    InValue(SocketId id, Type type, Value defaultValue, bool byReference = false);

    // Finds the output that the edge names. Throws Error when there is none that fits.
    void InitializeConnection(BehaviourRepository& repository);
    // For building a graph in code.
    void AddConnection(IBehaviour& module, std::string_view outputID);

    Pending Request() const { return connection ? connection->Request() : Pending::Of(defaultValue); }
    Task<Value> GetValue() const { return Request().ToTask(); }
    template <class T>
    Pull<T> GetValue(Type requested = TypeOf<T>()) const {
        if (valueType != requested) ThrowWrongRequest(requested);
        return {Request(), requested};
    }
    void SetValue(Value&& value) const;

    void Members(json::MemberTable& member);

private:
    [[noreturn]] void ThrowWrongRequest(Type requested) const;

    // The fields that a pull reads come first, to share a cache line.
    OutValue* connection = nullptr;

public:
    Type valueType = nullptr;
    Value defaultValue;
    bool byReference = false;
    SocketId inputID;
    Id targetBehaviourID;
    SocketId targetOutputID;
};

}  // namespace quor::behaviour
