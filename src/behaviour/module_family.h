#pragma once

#include "behaviour/module_registry.h"

namespace quor::behaviour {

// The class of one row of a table. The registry tells modules apart by their classes.
template <class Family, const auto& Kinds, std::size_t Row>
struct FamilyMember final : Family {
    FamilyMember() : Family(Kinds[Row]) {}
};

// Registers a module for each row of `Kinds`, under the row's `name`. `Family` is constructed from the row.
template <class Family, const auto& Kinds>
void RegisterFamily() {
    ForEachIndex<std::size(Kinds)>(
        [](auto row) { RegisterModule<FamilyMember<Family, Kinds, row>>(Kinds[row].name); });
}

}  // namespace quor::behaviour
