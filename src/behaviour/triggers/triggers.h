#pragma once

// One function for each family of modules in this folder; RegisterModuleLibrary calls them all.
namespace quor::behaviour {

void RegisterLifecycleTriggers();
void RegisterMarkerGroupTriggers();
void RegisterMessageTriggers();
void RegisterPressTriggers();
void RegisterTouchTriggers();

}  // namespace quor::behaviour
