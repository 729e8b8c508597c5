#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "behaviour/behaviour.h"
#include "util/json/registry.h"

namespace quor::behaviour {

// Gives a module class its "$type": "Quor.Behaviour." and then `name`, such as "Actions.Wait".
template <std::derived_from<IBehaviour> Module>
void RegisterModule(std::string_view name) {
    json::RegisterClass<Module>("Quor.Behaviour." + std::string(name));
}

// For a family with a table: calls `visit` with each index below `Count`, as a compile-time constant.
template <std::size_t Count, class Visit>
void ForEachIndex(const Visit& visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (visit(std::integral_constant<std::size_t, I>()), ...);
    }(std::make_index_sequence<Count>());
}

// The value types, sockets, variables and sub-graph modules. RegisterModuleLibrary includes it.
void RegisterBehaviourRuntime();

}  // namespace quor::behaviour
