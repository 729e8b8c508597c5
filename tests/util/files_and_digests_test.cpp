/*
 * Tests the helpers for files, digests, Base64, media types and the log file against results
 * written out here. Files are written to and read from the fixture's data folder.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/errors.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "util/base64.h"
#include "util/file_persistence_handler.h"
#include "util/logger.h"
#include "util/md5_tools.h"
#include "util/mime_type_helper.h"

namespace quor {
namespace {

using UtilTest = test::EngineTest;

TEST_F(UtilTest, AFileLoadsWhatWasPersistedAndElseNothing) {
    using Numbers = std::optional<std::vector<int>>;
    const std::string path = dataFolder / "numbers.json";
    const auto load = [&] {
        // Starts with a value, so that an empty result proves that TryLoad cleared it and did not
        // just leave it alone.
        Numbers numbers = std::vector{0};
        FilePersistenceHandler<Numbers>(path).TryLoad(numbers);
        return numbers;
    };
    EXPECT_EQ(load(), std::nullopt);
    FilePersistenceHandler<Numbers>("file:///" + path).TryPersist(std::vector{1, 2});
    EXPECT_EQ(load(), (std::vector{1, 2}));
    for (const char* text : {"", "null", "[1,"}) {
        WriteFileAtomically(path, text);
        EXPECT_EQ(load(), std::nullopt) << text;
    }
    // Unlike a failed load, which gives an empty value, a failed write throws.
    EXPECT_THROW(FilePersistenceHandler<Numbers>(dataFolder / "no/folder").TryPersist({}), Error);

    const test::LogCapture log;
    std::filesystem::remove(path);
    // A folder in the file's place exists but cannot be read as a file, and this case has to be
    // logged.
    std::filesystem::create_directory(path);
    EXPECT_EQ(load(), std::nullopt);
    EXPECT_TRUE(log.Contains("Could not read file " + path + " : ")) << "a file that is there but unreadable";
}

TEST_F(UtilTest, DigestsMatchKnownValues) {
    WriteFileAtomically(dataFolder / "file", std::string(1'000'000, 'a'));
    EXPECT_EQ(MD5Tools::CalculateMD5HashFromFile(dataFolder / "file"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(MD5Tools::CalculateMD5HashFromFile(dataFolder / "missing"), "");
    // Digests of texts come in upper-case hex, those of files in lower case.
    EXPECT_EQ(MD5Tools::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // Each character outside ASCII is hashed as one question mark, however many bytes it has, so
    // different texts can share a digest.
    EXPECT_EQ(MD5Tools::CalculateMD5Hash("bär €"), MD5Tools::CalculateMD5Hash("b?r ?"));
    EXPECT_EQ(MD5Tools::sha256_hash("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(UtilTest, Base64KeepsEveryLengthAndRefusesOtherText) {
    // Lengths 0 to 4 cover each form of padding: none, one and two equals signs.
    for (const char* bytes : {"", "f", "fo", "foo", "\xFF\xFE\xFD\xFC"})
        EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
    EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), "foob");
    // Refused are missing, misplaced or excess padding, characters outside the alphabet, and
    // anything that follows the padding.
    for (const char* text : {"Zm9", "Zm=v", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm9v----"})
        EXPECT_THROW(FromBase64(text), Error) << text;
}

TEST_F(UtilTest, MediaTypesIgnoreCaseAndPoint) {
    // An unknown or empty extension gets the general binary type, while a missing one gives an
    // empty text.
    const std::pair<std::optional<std::string_view>, const char*> cases[] = {
        {"PNG", "image/png"},
        {".jpeg", "image/jpeg"},
        {".quor", "application/json"},
        {".AAC", "audio/aac"},
        {".mp3", "audio/mpeg"},
        {".ogg", "application/octet-stream"},
        {"", "application/octet-stream"},
        {std::nullopt, ""}};
    for (const auto& [extension, type] : cases) EXPECT_EQ(MimeTypeHelper::GetMimeType(extension), type);
}

TEST_F(UtilTest, TheLogFileGrowsByADatedRuleAndTheEntries) {
    // What is in the file must stay. The dated rule comes once, before the first entry, and not
    // again before the second.
    WriteFileAtomically(dataFolder / "_logfile.txt", "earlier\n");
    Logger::Instance().Log("one");
    Logger::Instance().Log("two");
    EXPECT_THAT(*ReadFile(dataFolder / "_logfile.txt"),
                testing::MatchesRegex("earlier\n\r\n[0-9/]+ [0-9:]+ [AP]M -{37}\none\ntwo\n"));
}

}  // namespace
}  // namespace quor
