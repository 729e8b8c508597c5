/*
 * Reads and writes the project settings as encrypted JSON. Save turns the struct into JSON,
 * encrypts it and writes the Base64 text; Load goes the opposite way. Each encryption draws a new
 * salt and IV and puts them in front of the cipher text, so Decrypt needs only the pass phrase to
 * derive the same key. Encrypt and Decrypt must change together, or saved files can no longer be
 * read.
 */
#include "config/project_config.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "config/rijndael.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "util/base64.h"
#include "util/json/json_serializer.h"

namespace quor {
namespace {

using rijndael::kBlockSize;

constexpr std::string_view kPassPhrase = QUOR_PASS_PHRASE;
// In bits; DeriveKey asks for 256 / 8 = 32 bytes. Another value here or for the iterations gives
// other keys, and files already saved no longer decrypt.
constexpr int kKeysize = 256;
constexpr int kDerivationIterations = 100;

std::string DeriveKey(std::string_view passPhrase, std::string_view salt) {
    std::string key(kKeysize / 8, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()),
                                reinterpret_cast<const unsigned char*>(salt.data()),
                                static_cast<int>(salt.size()), kDerivationIterations,
                                static_cast<int>(key.size()), reinterpret_cast<unsigned char*>(key.data())))
        throw Error("Could not derive the key");
    return key;
}

std::string ReadText(const std::string& path) {
    auto text = ReadFile(path);
    if (!text) throw Error("Could not read file " + path);
    return std::move(*text);
}

std::string ReadDecrypted(const std::string& path, std::string_view complaint) {
    // Outside the try, so that an unreadable file is an error and only a failed decryption falls
    // back to the raw text.
    std::string text = ReadText(path);
    try {
        return ProjectConfig::Decrypt(text, kPassPhrase);
    } catch (const Error&) {
        LogError("{}", complaint);
        return text;
    }
}

}  // namespace

std::string ProjectConfig::LoadJSonString(const std::string& path) {
    return ReadDecrypted(path,
                         "!!!! ProjectConfig not encrypted! Create an encrypted one (Menu -> "
                         "Vistrel/ProjectConfiguration) and set it in App Object in App Scene");
}

std::optional<ProjectConfig> ProjectConfig::Load(const std::string& path) {
    return FromJson<std::optional<ProjectConfig>>(ReadDecrypted(path, "!!!! ProjectConfig not encrypted!"));
}

std::optional<ProjectConfig> ProjectConfig::LoadUnEncrypted(const std::string& path) {
    return FromJson<std::optional<ProjectConfig>>(ReadText(path));
}

void ProjectConfig::Save(const std::string& path) const {
    WriteFileAtomically(path, Encrypt(ToJson(*this), kPassPhrase), FileAccess::OwnerOnly);
    LogInfo("Saved File to: {}", path);
}

std::string ProjectConfig::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const std::string salt = Generate256BitsOfRandomEntropy();
    const std::string iv = Generate256BitsOfRandomEntropy();
    // With blocks of 32 bytes, 20 bytes of text get 12 bytes of value 12, and 32 bytes get a whole
    // extra block. There is always padding, so Decrypt can read its length from the last byte.
    const std::size_t padding = kBlockSize - plainText.size() % kBlockSize;  // PKCS#7
    std::string padded = std::string(plainText).append(padding, static_cast<char>(padding));
    return ToBase64(salt + iv + rijndael::Encrypt(std::move(padded), DeriveKey(passPhrase, salt), iv));
}

std::string ProjectConfig::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = FromBase64(cipherText);
    // Salt and IV are cut out by block size, so it must equal the 32 random bytes that Encrypt
    // writes for each. Some cipher text must follow them.
    if (bytes.size() <= 2 * kBlockSize) throw Error("The cipher text is too short");
    const std::string key = DeriveKey(passPhrase, bytes.substr(0, kBlockSize));
    std::string text =
        rijndael::Decrypt(bytes.substr(2 * kBlockSize), key, bytes.substr(kBlockSize, kBlockSize));

    const std::size_t padding = static_cast<unsigned char>(text.back());
    // The count is bounded before a string of that length is built. A last byte of 12 requires
    // twelve such bytes at the end.
    if (padding == 0 || padding > kBlockSize || !text.ends_with(std::string(padding, text.back())))
        throw Error("Padding is invalid and cannot be removed");
    text.resize(text.size() - padding);
    return text;
}

std::string ProjectConfig::Generate256BitsOfRandomEntropy() {
    std::string bytes(32, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size())) != 1)
        throw Error("The random source failed");
    return bytes;
}

void ProjectConfig::Members(json::MemberTable& member) {
    // These names are the JSON keys, so renaming one loses that value from files already saved.
    member("host", host);
    member("projectId", projectId);
    member("projectAPIKey", projectAPIKey);
    member("vuforiaClientKey", vuforiaClientKey);
    member("vuforiaClientSecret", vuforiaClientSecret);
}

}  // namespace quor
