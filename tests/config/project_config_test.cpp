/*
 * Pins down the encrypted form of a project configuration, from the cipher up to whole files. A
 * known value fixes the cipher first, so the next test can build encrypted texts by hand and feed
 * them to Decrypt. The last two send files through Save and Load, in a temporary folder and with
 * the log captured, because a plain file is accepted but complained about.
 */
#include "config/project_config.h"

#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config/rijndael.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "util/base64.h"

namespace quor {
namespace {

const std::string kZeros(32, '\0');

TEST(ProjectConfig, TheCipherGivesTheKnownValue) {
    const std::string block = rijndael::Encrypt(kZeros, kZeros, kZeros);
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(block.begin(), block.end()), "")),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
}

TEST(ProjectConfig, ReadsSaltIvAndPaddedTextInThatOrder) {
    // PBKDF2-HMAC-SHA1 of "phrase", 100 rounds, with a salt of 32 "s", from Python's hashlib.
    const std::string key = FromBase64("X1nWsjqDJo4C/SCkeJaEbEmcuhHj3+39rflBCbmz/Sg=");
    const std::string salt(32, 's'), iv(32, 'i');
    const auto file = [&](const std::string& padded) {
        // Salt and iv stand unencrypted before the cipher text, 32 bytes each, because Decrypt
        // needs both before it can read the rest.
        return ToBase64(salt + iv + rijndael::Encrypt(padded, key, iv));
    };
    // Two characters and 30 padding bytes fill one block of 32, and each padding byte holds the
    // padding's length.
    EXPECT_EQ(ProjectConfig::Decrypt(file("{}" + std::string(30, 30)), "phrase"), "{}");
    // In turn: a padding length of 0, one longer than the block, a length of 2 whose other byte is
    // 1, no cipher text, a broken block, and a text too short for salt and iv.
    for (const std::string& bad : {file(kZeros), file(std::string(32, 33)), file(std::string(31, 1) + "\2"),
                                   ToBase64(salt + iv), ToBase64(salt + iv + "x"), std::string("?")})
        EXPECT_THROW(ProjectConfig::Decrypt(bad, "phrase"), Error) << bad;
    // A text that fills its block gets a whole block of padding: 32 + 32 + 64 = 128.
    EXPECT_EQ(FromBase64(ProjectConfig::Encrypt(kZeros, "phrase")).size(), 128u);
}

TEST(ProjectConfig, IsSavedEncryptedAndForItsOwnerOnly) {
    const test::TempFolder folder;
    const test::LogCapture log;
    const ProjectConfig config{"https://cms.example", "project", "secret-key", "", ""};
    config.Save(folder / "a");
    config.Save(folder / "b");
    // Equal configurations must not give equal files, so salt and iv cannot both be fixed.
    EXPECT_NE(ReadFile(folder / "a"), ReadFile(folder / "b"));
    EXPECT_EQ(ProjectConfig::Load(folder / "a"), config);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(std::filesystem::status(folder / "a").permissions(), std::filesystem::perms(0600));
    EXPECT_FALSE(ProjectConfig::LoadUnEncrypted(folder / "a"));
}

TEST(ProjectConfig, PlainJsonLoadsWithAComplaint) {
    const test::TempFolder folder;
    const test::LogCapture log;
    WriteFileAtomically(folder / "plain", R"({"projectId": "p"})");
    EXPECT_EQ(ProjectConfig::Load(folder / "plain").value().projectId, "p");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"!!!! ProjectConfig not encrypted!"});
    // A file under another phrase yields an empty result, while a missing file throws.
    WriteFileAtomically(folder / "foreign", ProjectConfig::Encrypt("{}", "another phrase"));
    EXPECT_FALSE(ProjectConfig::Load(folder / "foreign"));
    EXPECT_THROW(ProjectConfig::Load(folder / "missing"), Error);
}

}  // namespace
}  // namespace quor
