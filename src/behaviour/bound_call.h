#pragma once

#include <concepts>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace quor::behaviour {

template <class Signature>
class BoundCall;

// A call bound to what it needs, such as a module and one of its member functions. Sockets call these
// for every value, so unlike std::function it never allocates and calls straight through one pointer.
// What it binds must be small and trivially copyable, as pointers are; anything bigger does not compile.
template <class Result, class... Args>
class BoundCall<Result(Args...)> {
public:
    static constexpr std::size_t kCapacity = 3 * sizeof(void*);

    BoundCall() = default;
    template <class Function>
        requires(!std::same_as<std::remove_cvref_t<Function>, BoundCall> &&
                 std::is_invocable_r_v<Result, const Function&, Args...>)
    BoundCall(Function function) : call(&Invoke<Function>) {
        static_assert(std::is_trivially_copyable_v<Function> && sizeof(Function) <= kCapacity &&
                          alignof(Function) <= alignof(void*),
                      "a bound call holds pointers, not objects");
        ::new (static_cast<void*>(bound)) Function(function);
    }

    explicit operator bool() const { return call != nullptr; }
    Result operator()(Args... args) const { return call(bound, std::forward<Args>(args)...); }

private:
    template <class Function>
    static Result Invoke(const std::byte* bound, Args... args) {
        return (*std::launder(reinterpret_cast<const Function*>(bound)))(std::forward<Args>(args)...);
    }

    Result (*call)(const std::byte*, Args...) = nullptr;
    alignas(void*) std::byte bound[kCapacity]{};
};

}  // namespace quor::behaviour
