#pragma once

#include <string_view>

namespace quor::gltf {

// Rejects what the parser would trust to its harm: chunk lengths, deep nesting, buffers that each
// copy the binary chunk, and references to other files; and, before any of these but the limits, a
// file that requires an extension that is not supported.
void CheckContainer(std::string_view bundle);

}  // namespace quor::gltf
