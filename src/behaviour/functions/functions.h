#pragma once

// One function for each family of modules in this folder; RegisterModuleLibrary calls them all.
namespace quor::behaviour {

void RegisterComparators();
void RegisterConversions();
void RegisterInterpolations();
void RegisterMathFunctions();
void RegisterObjectQueries();
void RegisterOperations();
void RegisterTextFunctions();

}  // namespace quor::behaviour
