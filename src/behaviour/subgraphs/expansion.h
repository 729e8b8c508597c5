#pragma once

#include <cstddef>

#include "behaviour/behaviour_repository.h"

namespace quor::behaviour {

// For all sub-graph instances of one graph together.
inline constexpr std::size_t kMostExpandedModules = 100'000;
inline constexpr int kMostNestedDefinitions = 64;

// Counts towards `graph` the modules that an instance of `definition` stands for, before any is made.
// Throws Error when the definition contains itself or goes beyond a limit.
void ReserveExpansion(const BehaviourDefinition& definition, BehaviourRepository& graph);

}  // namespace quor::behaviour
