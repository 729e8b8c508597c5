// A module for the loader's tests. With this build's stamp it gives a record; with another build's
// stamp, or with none as modules had before they were stamped, it must never be asked for one.
#include <cstdlib>

#include "backends/modules/module_entries.h"

#ifdef GIVES_RECORD

namespace {
constexpr int kRecord = 1;
}

QUOR_MODULE_ENTRY(kRecord)

#else

#ifdef QUOR_BUILD_STAMP
QUOR_MODULE_STAMP
#endif

extern "C" [[gnu::visibility("default")]] const void* QuorModuleEntry() {
    std::abort();
}

#endif
