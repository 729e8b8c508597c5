#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/json/forward.h"

namespace quor {

// Which CMS the app talks to, and as which project. Kept as an encrypted file: the Base64 text of
// a salt, an IV and the cipher text of its JSON. The pass phrase is the build's QUOR_PASS_PHRASE.
struct ProjectConfig {
    // All three throw Error when the file cannot be read. The first two log a file that cannot be
    // decrypted and take its text as it is.
    static std::string LoadJSonString(const std::string& path);
    static std::optional<ProjectConfig> Load(const std::string& path);
    static std::optional<ProjectConfig> LoadUnEncrypted(const std::string& path);
    // Readable by its owner only. Throws Error when it cannot be written.
    void Save(const std::string& path) const;

    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    // Throws Error for a text that was not encrypted so.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
    static std::string Generate256BitsOfRandomEntropy();

    bool operator==(const ProjectConfig&) const = default;

    std::string host;  // routes are appended to it as it is
    std::string projectId;
    std::string projectAPIKey;
    std::string vuforiaClientKey;  // for cloud recognition; both may be empty
    std::string vuforiaClientSecret;

    void Members(json::MemberTable& member);
};

}  // namespace quor
