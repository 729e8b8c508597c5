#pragma once

#include <string>

#include "behaviour/lists/list_base.h"
#include "behaviour/module_registry.h"

namespace quor::behaviour {

template <class Module, std::size_t I>
struct ListModuleOfKind final : Module {
    ListModuleOfKind() : Module(ListKinds()[I]) {}
};

// Registers `Module`, which is made from a ListKind, once for each kind: "AddNumber", "AddString", ...
template <class Module>
void RegisterForEachListKind(const std::string& name) {
    ForEachIndex<kListKindCount>([&](auto i) {
        RegisterModule<ListModuleOfKind<Module, i>>("Lists." + name + std::string(ListKinds()[i].name));
    });
}

}  // namespace quor::behaviour
