/*
 * Makes a folder of its own for each object under the system's temporary folder and deletes it
 * with the object.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/errors.h"

namespace quor::test {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "quor-test-XXXXXX") {
    // mkdtemp writes the chosen name over the six X in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw Error("Could not make " + path);
}

TempFolder::~TempFolder() {
    // Takes up a failed removal, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace quor::test
