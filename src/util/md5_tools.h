#pragma once

#include <string>
#include <string_view>

// Digests as hex text. Any thread.
namespace quor::MD5Tools {

// Of the text as ASCII, where every other character counts as "?"; upper case.
std::string CalculateMD5Hash(std::string_view input);
// Lower case; the empty text when there is no such file. Throws Error when reading fails.
std::string CalculateMD5HashFromFile(const std::string& filePath);
// Of the text's UTF-8 bytes; lower case.
std::string sha256_hash(std::string_view value);

}  // namespace quor::MD5Tools
