#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor {

enum class FileAccess { Everyone, OwnerOnly };

// The bytes of a regular file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Writes under a temporary name and renames, so that a kill or a full disk leaves the old content.
// The folder must exist. Throws Error on failure. Any thread.
void WriteFileAtomically(const std::string& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

// Removes, in `folder` and below, the temporary files of writes that a kill cut short.
// Call it only while nothing is being written there.
void RemoveUnfinishedWrites(const std::string& folder);

// The folder that holds the file of the running program, its symbolic links resolved: where the program's
// own files lie. A hard link is a name of the file itself, so a program started through one elsewhere
// gets the link's folder, and finds none of its files there. Throws Error when the system does not say.
// Any thread.
std::string ProgramFolder();

}  // namespace quor
