#pragma once

#include <utility>

#include "platform/core/log.h"

namespace quor {

// Calls a function when the scope is left, be it by a return, an error or a cancelled task.
// An error of the function is logged.
template <class Call>
class ScopeExit {
public:
    explicit ScopeExit(Call call) : call(std::move(call)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { LogErrorsOf(call); }

private:
    Call call;
};

}  // namespace quor
