#pragma once

// One function for each family of modules in this folder; RegisterModuleLibrary calls them all.
namespace quor::behaviour {

void RegisterAssetPackActions();
void RegisterFlowActions();
void RegisterMaterialActions();
void RegisterMediaActions();
void RegisterObjectActions();
void RegisterPromptActions();
void RegisterTransformActions();
void RegisterVariableActions();

}  // namespace quor::behaviour
