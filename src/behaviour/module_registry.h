#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "behaviour/behaviour.h"
#include "util/json/registry.h"

namespace quor::behaviour {

template <class Module>
std::unique_ptr<json::Polymorphic> MakeModule() {
    static_assert(alignof(Module) <= alignof(std::max_align_t), "GraphMemory keeps no larger alignment");
    // An override that is not public cannot be named here, and counts as one.
    constexpr bool inheritsConnect = requires {
        requires std::same_as<decltype(&Module::Connect), void (IBehaviour::*)(BehaviourRepository&)>;
    };
    constexpr bool inheritsStart =
        requires { requires std::same_as<decltype(&Module::Start), void (IBehaviour::*)()>; };
    auto made = std::make_unique<Module>();
    static_cast<IBehaviour&>(*made).steps =
        (inheritsConnect ? 0 : IBehaviour::kConnects) | (inheritsStart ? 0 : IBehaviour::kStarts);
    return made;
}

// Gives a module class its "$type": "Quor.Behaviour." and then `name`, such as "Actions.Wait".
template <std::derived_from<IBehaviour> Module>
void RegisterModule(std::string_view name) {
    json::RegisterClass<Module>("Quor.Behaviour." + std::string(name), &MakeModule<Module>);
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
