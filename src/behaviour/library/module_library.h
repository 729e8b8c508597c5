#pragma once

namespace quor {

// Registers every class that a graph may name. Call it before any content is read: a module of an
// unknown class is left out of its graph. Calling it again changes nothing.
void RegisterModuleLibrary();

}  // namespace quor
