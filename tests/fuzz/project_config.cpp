// The encrypted project configuration, as the app reads it at start: Base64, the cipher, its padding
// and the JSON within. A cipher text that a mutation makes is never valid, so each input is also read
// as the plain text of a file that was encrypted properly.
#include "config/project_config.h"
#include "fuzz/support/fuzz_input.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"
#include "util/json/json_serializer.h"

using namespace quor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    const std::string_view input = fuzz::Text(data, size);

    const std::string path = fuzz::WriteScratchFile("config", input);
    LogErrorsOf([&] { ProjectConfig::Load(path); });
    LogErrorsOf([&] { ProjectConfig::LoadUnEncrypted(path); });

    constexpr std::string_view kPassPhrase = "fuzz";
    const std::string plain = ProjectConfig::Decrypt(ProjectConfig::Encrypt(input, kPassPhrase), kPassPhrase);
    if (plain != input) throw Error("The configuration did not survive its cipher");
    // Once written, a configuration reads back the same (writing replaces broken UTF-8 with U+FFFD).
    if (const auto config = FromJson<std::optional<ProjectConfig>>(plain)) {
        const std::string written = ToJson(*config);
        if (ToJson(FromJson<std::optional<ProjectConfig>>(written)) != written)
            throw Error("The configuration did not survive its JSON form");
    }
    return 0;
}
