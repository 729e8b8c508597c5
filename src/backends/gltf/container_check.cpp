#include "backends/gltf/container_check.h"

#include <cstdint>
#include <cstring>
#include <string>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "backends/gltf/rejection.h"

namespace quor::gltf {
namespace {

constexpr std::size_t kFileHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr int kDeepestNesting = 64;
constexpr int kMostValues = 4'000'000;

std::size_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + offset, sizeof word);
    return word;
}

// Takes the next chunk off `rest` and gives its content.
std::string_view TakeChunk(std::string_view& rest) {
    if (rest.size() < kChunkHeader) Reject("it is truncated within the header of a chunk");
    const std::size_t length = WordAt(rest, 0);
    rest.remove_prefix(kChunkHeader);
    if (length > rest.size())
        Reject("it is truncated: a chunk declares {} bytes and has {}", length, rest.size());
    const std::string_view content = rest.substr(0, length);
    rest.remove_prefix(length);
    return content;
}

class JsonCheck : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonCheck> {
public:
    bool Default() {
        if (++values > kMostValues) Reject("its JSON is too large");
        return true;
    }
    bool Key(const char* text, unsigned length, bool) {
        key.assign(text, length);
        if (depth == 1) section = key;
        return true;
    }
    bool String(const char* text, unsigned length, bool) {
        const std::string_view value(text, length);
        if (depth == kRecordDepth && key == "uri" && (section == "buffers" || section == "images")) {
            if (!value.starts_with("data:")) Reject("it refers to the outside file \"{:.100}\"", value);
            hasOwnData = true;
        }
        return Default();
    }
    bool StartObject() {
        if (depth + 1 == kRecordDepth) hasOwnData = false;
        return StartArray();
    }
    bool EndObject(unsigned count) {
        if (depth == kRecordDepth && section == "buffers" && !hasOwnData && ++chunkBuffers > 1)
            Reject("more than one buffer claims the binary chunk");
        return EndArray(count);
    }
    bool StartArray() {
        if (++depth > kDeepestNesting) Reject("its JSON is nested deeper than {} levels", kDeepestNesting);
        return Default();
    }
    bool EndArray(unsigned) { return --depth, true; }

private:
    static constexpr int kRecordDepth = 3;  // {"section": [{record}]}

    std::string section;
    std::string key;
    int depth = 0;
    int values = 0;
    int chunkBuffers = 0;
    bool hasOwnData = false;
};

}  // namespace

void CheckContainer(std::string_view bundle) {
    if (!bundle.starts_with("glTF")) Reject("it is not a glTF binary");
    if (bundle.size() < kFileHeader) Reject("it is truncated within its header");
    if (const std::size_t version = WordAt(bundle, 4); version != 2)
        Reject("it is of glTF version {}", version);
    const std::size_t length = WordAt(bundle, 8);
    if (length > bundle.size() || length < kFileHeader)
        Reject("it is truncated: it declares {} bytes and has {}", length, bundle.size());

    std::string_view rest = bundle.substr(kFileHeader, length - kFileHeader);
    const std::string_view json = TakeChunk(rest);
    if (!rest.empty()) TakeChunk(rest);

    JsonCheck check;
    rapidjson::MemoryStream stream(json.data(), json.size());
    const auto result = rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, check);
    if (result.IsError())
        Reject("its JSON is invalid at byte {}: {}", result.Offset(), GetParseError_En(result.Code()));
}

}  // namespace quor::gltf
