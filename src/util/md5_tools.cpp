/*
 * Computes MD5 and SHA-256 digests through OpenSSL and spells them as hex. Each function makes one
 * Digest, feeds it with Add, in one piece or block by block, and finishes it with Hex, after which
 * that Digest can take no more bytes.
 */
#include "util/md5_tools.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/errors.h"

namespace quor::MD5Tools {
namespace {

constexpr std::string_view kLowerCase = "0123456789abcdef", kUpperCase = "0123456789ABCDEF";

class Digest {
public:
    explicit Digest(const EVP_MD* kind) {
        if (!context || !EVP_DigestInit_ex(context.get(), kind, nullptr))
            throw Error("The digest is not available");
    }

    Digest& Add(std::string_view bytes) {
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size());
        return *this;
    }

    std::string Hex(std::string_view digits) {
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        EVP_DigestFinal_ex(context.get(), bytes, &size);
        std::string hex;
        for (unsigned i = 0; i < size; ++i) hex.append({digits[bytes[i] >> 4], digits[bytes[i] & 15]});
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

}  // namespace

std::string CalculateMD5Hash(std::string_view input) {
    std::string ascii;
    for (const char letter : input) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Dropping them leaves a single ?
        // for é, which takes two bytes.
        const bool continuesCharacter = (letter & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += letter & 0x80 ? '?' : letter;
    }
    return Digest(EVP_md5()).Add(ascii).Hex(kUpperCase);
}

std::string CalculateMD5HashFromFile(const std::string& filePath) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(filePath, missing)) return {};
    std::ifstream file(filePath, std::ios::binary);
    Digest digest(EVP_md5());
    // The last, short block comes with a failed read, so its bytes are added before the stream is
    // tested again: 100000 bytes arrive as 65536 and 34464.
    for (std::string block(1 << 16, '\0'); file;) {
        file.read(block.data(), std::ssize(block));
        digest.Add({block.data(), static_cast<std::size_t>(file.gcount())});
    }
    // A file that could not be opened never reached its end, so it throws here too.
    if (file.bad() || !file.eof()) throw Error("Could not read file " + filePath);
    return digest.Hex(kLowerCase);
}

std::string sha256_hash(std::string_view value) {
    return Digest(EVP_sha256()).Add(value).Hex(kLowerCase);
}

}  // namespace quor::MD5Tools
