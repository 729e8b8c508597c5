/*
 * Runs libmcrypt's Rijndael over whole blocks. Encrypt and Decrypt differ only in the cipher
 * function they hand to Run, which checks the sizes, opens a module for this one call, and changes
 * its own copy of the data in place before returning it.
 */
#include "config/rijndael.h"

#include <climits>
#include <memory>

#include <mcrypt.h>

#include "platform/core/errors.h"

namespace quor::rijndael {
namespace {

std::string Run(int (*cipher)(MCRYPT, void*, int), std::string data, std::string key, std::string iv) {
    // 64 bytes of data pass as two blocks, 33 are refused. The upper limit keeps the cast to int
    // below exact.
    if (key.size() != kBlockSize || iv.size() != kBlockSize || data.size() % kBlockSize != 0 ||
        data.size() > INT_MAX)
        throw Error("The cipher's input is not made of whole blocks");
    char algorithm[] = MCRYPT_RIJNDAEL_256;
    char mode[] = MCRYPT_CBC;
    const std::unique_ptr<CRYPT_STREAM, decltype(&mcrypt_module_close)> module(
        mcrypt_module_open(algorithm, nullptr, mode, nullptr), mcrypt_module_close);
    if (!module || mcrypt_generic_init(module.get(), key.data(), kBlockSize, iv.data()) < 0)
        throw Error("Could not set up the cipher");
    // The result is kept until the deinit has run, so that a failure passes through it too.
    const bool failed = cipher(module.get(), data.data(), static_cast<int>(data.size())) != 0;
    mcrypt_generic_deinit(module.get());
    if (failed) throw Error("The cipher failed");
    return data;
}

}  // namespace

std::string Encrypt(std::string data, std::string_view key, std::string_view iv) {
    return Run(mcrypt_generic, std::move(data), std::string(key), std::string(iv));
}

std::string Decrypt(std::string data, std::string_view key, std::string_view iv) {
    return Run(mdecrypt_generic, std::move(data), std::string(key), std::string(iv));
}

}  // namespace quor::rijndael
