#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace quor {

// One shared module of back ends (see backends/modules/module_entries.h), opened on first use and kept
// open. Its file lies beside the running program (a relative path is taken from the program's folder),
// and it must be of the program's own build. Any thread may call it; a second caller waits for the
// first's loading.
class BackendModule {
public:
    explicit BackendModule(std::string file) : file(std::move(file)) {}

    // The module's record. Throws Error naming the module and why it cannot be loaded (it is missing,
    // or of another build); that is logged once, however often it is asked for.
    const void* Entry();
    // Loads it now, ahead of its first use; a failure is only logged.
    void Preload() noexcept;

    const std::string file;

private:
    // Opens the module and takes its record; what went wrong, if anything.
    std::string Load();

    std::once_flag once;
    const void* entry = nullptr;
    std::string problem;
};

// The typed record of a module kind of backends/modules/module_entries.h.
template <class Record>
class LoadedModule {
public:
    explicit LoadedModule(std::string file = Record::kFile)
        : module(std::make_shared<BackendModule>(std::move(file))) {}

    const Record& Get() const { return *static_cast<const Record*>(module->Entry()); }
    const std::shared_ptr<BackendModule>& Module() const { return module; }

private:
    std::shared_ptr<BackendModule> module;
};

}  // namespace quor
