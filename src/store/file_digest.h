#pragma once

#include <string>

namespace quor {

// The MD5 of a file in lower-case hex; empty when there is no such file. A file is read again only
// when its identity, size or modification time has changed. Any thread. Throws Error when reading fails.
std::string FileDigest(const std::string& path);

}  // namespace quor
