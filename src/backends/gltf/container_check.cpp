/*
 * Checks a binary glTF bundle before the real parser sees it. CheckContainer verifies the header
 * and the chunk lengths, then streams the JSON through JsonCheck, which builds no tree but follows
 * the depth, the current top-level section and the latest key. Breaking a limit rejects at once;
 * other findings are kept until Finish, which has to be called after a successful parse.
 */
#include "backends/gltf/container_check.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "backends/gltf/rejection.h"

namespace quor::gltf {
namespace {

constexpr std::string_view kKnownExtensions[] = {"KHR_materials_unlit", "KHR_mesh_quantization",
                                                 "KHR_texture_transform"};
// Magic, version and total length, four bytes each.
constexpr std::size_t kFileHeader = 12;
// The length of the content and the type of the chunk, four bytes each. The type is not looked at.
constexpr std::size_t kChunkHeader = 8;
constexpr int kDeepestNesting = 64;
constexpr int kMostValues = 4'000'000;

// Copies the bytes because the offset need not be aligned. The caller makes sure that four bytes
// are there. glTF is little endian, and the word is taken in the byte order of the host.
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

// Only the limits stop it at once. What else it finds waits until the whole text is read, since a file
// that requires an unknown extension is built in ways that only the extension explains: that comes first.
class JsonCheck : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, JsonCheck> {
public:
    void Finish() const {
        std::vector<std::string_view> unknown;
        for (const std::string& extension : required) {
            if (std::ranges::count(kKnownExtensions, extension) == 0) unknown.push_back(extension);
        }
        // A precision of 100 cuts an overlong name; in the joined list below it applies to each
        // name by itself.
        if (unknown.size() == 1) Reject("it needs the extension {:.100}, which is not supported", unknown[0]);
        if (!unknown.empty())
            Reject("it needs the extensions {:.100}, which are not supported", fmt::join(unknown, ", "));
        if (!fault.empty()) Reject("{}", fault);
    }

    // The base class sends null, booleans and numbers here, and the handlers for strings, objects
    // and arrays call it as well, so that each value counts once. Keys are not counted.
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
        // The root object is depth 1, the list 2 and the record 3, so only a "uri" directly in a
        // buffer or image matches, not one deeper inside, as in its extras.
        if (depth == kRecordDepth && key == "uri" && (section == "buffers" || section == "images")) {
            if (!value.starts_with("data:"))
                Note(fmt::format("it refers to the outside file \"{:.100}\"", value));
            hasOwnData = true;
        }
        if (depth == 2 && section == "extensionsRequired" && required.size() < kMostRequired)
            required.emplace_back(value);
        return Default();
    }
    bool StartObject() {
        // Runs before the depth grows: an object opened at depth 2 is a new record and has shown
        // no data yet.
        if (depth + 1 == kRecordDepth) hasOwnData = false;
        return StartArray();
    }
    bool EndObject(unsigned count) {
        // A buffer without a "uri" takes its content from the binary chunk. The first may do so;
        // the second is noted. The test needs the depth from before EndArray lowers it.
        if (depth == kRecordDepth && section == "buffers" && !hasOwnData && ++chunkBuffers > 1)
            Note("more than one buffer claims the binary chunk");
        return EndArray(count);
    }
    bool StartArray() {
        if (++depth > kDeepestNesting) Reject("its JSON is nested deeper than {} levels", kDeepestNesting);
        return Default();
    }
    bool EndArray(unsigned) { return --depth, true; }

private:
    static constexpr int kRecordDepth = 3;  // {"section": [{record}]}
    static constexpr std::size_t kMostRequired = 16;

    // Keeps the earliest finding, so the message names the first fault in the text.
    void Note(std::string finding) {
        if (fault.empty()) fault = std::move(finding);
    }

    std::string section;
    std::string key;
    int depth = 0;
    int values = 0;
    int chunkBuffers = 0;
    bool hasOwnData = false;
    std::vector<std::string> required;
    std::string fault;  // the first
};

}  // namespace

void CheckContainer(std::string_view bundle) {
    if (!bundle.starts_with("glTF")) Reject("it is not a glTF binary");
    if (bundle.size() < kFileHeader) Reject("it is truncated within its header");
    if (const std::size_t version = WordAt(bundle, 4); version != 2)
        Reject("it is of glTF version {}", version);
    const std::size_t length = WordAt(bundle, 8);
    // Bytes after the declared length are ignored. A length below 12 must stop here, or the
    // subtraction below would wrap around.
    if (length > bundle.size() || length < kFileHeader)
        Reject("it is truncated: it declares {} bytes and has {}", length, bundle.size());

    std::string_view rest = bundle.substr(kFileHeader, length - kFileHeader);
    const std::string_view json = TakeChunk(rest);
    // The binary chunk is optional; it is taken only to check its bounds.
    if (!rest.empty()) TakeChunk(rest);

    JsonCheck check;
    rapidjson::MemoryStream stream(json.data(), json.size());
    // The iterative parser keeps its state on the heap, so nesting does not use up the call stack.
    const auto result = rapidjson::Reader().Parse<rapidjson::kParseIterativeFlag>(stream, check);
    if (result.IsError())
        Reject("its JSON is invalid at byte {}: {}", result.Offset(), GetParseError_En(result.Code()));
    check.Finish();
}

}  // namespace quor::gltf
