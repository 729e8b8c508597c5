#pragma once

namespace quor::gl {

// Epoxy finds each GL function on its first call, and for each it first asks the dynamic linker whether a
// GLX library is loaded, which searches the whole library path in vain: some 180 searches on the first
// frame. Our contexts are OpenGL ES, whose functions epoxy takes from the ES client library, so this takes
// them from there at once, the first time it is called in the process, with an ES context current. A
// function that it leaves out epoxy still finds itself.
void ResolveFunctions();

}  // namespace quor::gl
