#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Rijndael with a 256-bit key and a 256-bit block, which AES libraries lack, in CBC mode without
// padding. Key and IV are one block long, the data any number of blocks; else it throws Error.
namespace quor::rijndael {

inline constexpr std::size_t kBlockSize = 32;

std::string Encrypt(std::string data, std::string_view key, std::string_view iv);
std::string Decrypt(std::string data, std::string_view key, std::string_view iv);

}  // namespace quor::rijndael
