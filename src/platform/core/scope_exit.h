#pragma once

#include <utility>

namespace quor {

// Calls a function when the scope is left, be it by a return, an error or a cancelled task.
template <class Call>
class ScopeExit {
public:
    explicit ScopeExit(Call call) : call(std::move(call)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { call(); }

private:
    Call call;
};

}  // namespace quor
