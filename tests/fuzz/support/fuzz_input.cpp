#include "fuzz/support/fuzz_input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/log.h"

namespace quor::fuzz {

void Quiet() {
    const char* wanted = std::getenv("QUOR_FUZZ_LOG");
    SetLogOutputEnabled(wanted && std::string_view(wanted) == "1");
}

void RemoveAtExit(std::string folder) {
    static std::vector<std::string>* const folders = [] {
        // Made before the handler is registered, so destroyed only after it has run.
        static std::vector<std::string> removed;
        std::atexit([] {
            std::error_code ignored;
            for (const std::string& path : removed) std::filesystem::remove_all(path, ignored);
        });
        return &removed;
    }();
    folders->push_back(std::move(folder));
}

std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
    static const std::string folder = [] {
        std::string path = std::filesystem::temp_directory_path() / "quor-fuzz-XXXXXX";
        if (!mkdtemp(path.data())) throw Error("Could not make " + path);
        RemoveAtExit(path);
        return path;
    }();
    std::string path = folder + "/" + std::string(name);
    // Without the atomic writer's flush to disk, which would take longer than most inputs.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) throw Error("Could not write " + path);
    return path;
}

}  // namespace quor::fuzz
