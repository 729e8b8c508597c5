#include "app/backend_module.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <filesystem>

#include "backends/modules/module_entries.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace quor {
namespace {

constexpr char kBuildStamp[] = QUOR_BUILD_STAMP;

// Whether the library carries this build's stamp. The stamp is read only as far as the library's symbol
// table says that it reaches (the address sanitizer pads it), so a library of any build or none is safe
// to ask.
bool IsOfThisBuild(void* library) {
    const void* stamp = dlsym(library, modules::kModuleBuild);
    Dl_info place;
    void* found = nullptr;
    if (!stamp || !dladdr1(stamp, &place, &found, RTLD_DL_SYMENT) || !found) return false;
    const auto* symbol = static_cast<const ElfW(Sym)*>(found);
    return ELF64_ST_TYPE(symbol->st_info) == STT_OBJECT && symbol->st_size >= sizeof kBuildStamp &&
           std::memcmp(stamp, kBuildStamp, sizeof kBuildStamp) == 0;
}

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
    if (!IsOfThisBuild(library)) return failed(path + " was made by another build of the app");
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
