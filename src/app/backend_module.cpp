#include "app/backend_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "backends/modules/module_entries.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace quor {
namespace {

// What the last call of dlopen or dlsym on this thread said as it failed.
std::string LoadingError() {
    const char* error = dlerror();
    return error ? error : "the loader does not say why";
}

}  // namespace

const void* BackendModule::Entry() {
    std::call_once(once, [this] {
        problem = Load();
        if (!problem.empty()) LogError("{}", problem);
    });
    if (!entry) throw Error(problem);
    return entry;
}

std::string BackendModule::Load() {
    const auto failed = [this](const std::string& why) {
        return "The module " + file + " cannot be loaded, so what it holds is missing: " + why;
    };
    std::string path;
    try {
        path = std::filesystem::path(ProgramFolder()) / file;
    } catch (const Error& error) {
        return failed(error.what());
    }
    // Never closed: its libraries may have started threads of their own.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return failed(LoadingError());
    using GetEntry = const void* (*)();
    const auto getEntry = reinterpret_cast<GetEntry>(dlsym(library, modules::kModuleEntry));
    if (!getEntry) return failed(LoadingError());
    entry = getEntry();
    return entry ? "" : failed(path + " gives nothing");
}

void BackendModule::Preload() noexcept {
    try {
        Entry();
    } catch (const Error&) {
        // Logged as it failed.
    }
}

}  // namespace quor
