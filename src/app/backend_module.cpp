#include "app/backend_module.h"

#include <dlfcn.h>

#include "backends/modules/module_entries.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quor {

const void* BackendModule::Entry() {
    std::call_once(once, [this] {
        // Never closed: its libraries may have started threads of their own.
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        using GetEntry = const void* (*)();
        const auto getEntry =
            library ? reinterpret_cast<GetEntry>(dlsym(library, modules::kModuleEntry)) : nullptr;
        if (getEntry) entry = getEntry();
        if (entry) return;
        const char* failure = dlerror();  // that of dlopen or of dlsym
        problem = "The module " + file + " cannot be loaded, so what it holds is missing: " +
                  (failure ? failure : "it gives nothing");
        LogError("{}", problem);
    });
    if (!entry) throw Error(problem);
    return entry;
}

void BackendModule::Preload() noexcept {
    try {
        Entry();
    } catch (const Error&) {
        // Logged as it failed.
    }
}

}  // namespace quor
