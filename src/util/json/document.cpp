/*
 * Turns JSON text into a flat array of nodes in document order. The text is copied with its extra
 * escapes rewritten, then parsed in place, so text nodes point into that copy and last only as
 * long as it. For the parser, the builder appends a node per value, key and opening bracket, and a
 * closing bracket fills in how many nodes its container spans. Find steps over whole values by
 * these spans.
 */
#include "util/json/document.h"

#include <charconv>
#include <limits>

#include <fmt/core.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "platform/core/errors.h"

namespace quor::json {
namespace {

// The parser knows only the standard escapes.
std::string WithStandardEscapes(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string result;
    result.reserve(text.size());
    // Other escapes are passed over as pairs, so the second backslash of an escaped one starts
    // nothing: in \\a the a stays a plain letter.
    for (std::size_t at = 0; (at = text.find('\\', at)) != std::string_view::npos && at + 1 < text.size();) {
        if (text[at + 1] == 'a' || text[at + 1] == '0') {
            result.append(text.substr(0, at)).append(text[at + 1] == 'a' ? "\\u0007" : "\\u0000");
            text.remove_prefix(at + 2);
            at = 0;
        } else {
            at += 2;
        }
    }
    result.append(text);
    return result;
}

class NodeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, NodeBuilder> {
public:
    explicit NodeBuilder(std::vector<Node>& nodes) : nodes(nodes) {}

    bool Null() { return Add(Node::Kind::Null), true; }
    bool Bool(bool value) { return Add(Node::Kind::Boolean).boolean = value, true; }

    bool RawNumber(const char* text, unsigned length, bool) {
        const char* end = text + length;
        Node& node = Add(Node::Kind::Integer);
        const auto whole = std::from_chars(text, end, node.integer);
        // Only whole numbers that fit 64 bits stop here. 1.5 ends early at the point, 1e3 at the
        // e, and 9223372036854775808 overflows, so these become Real.
        if (whole.ptr == end && whole.ec == std::errc()) return true;
        node.kind = Node::Kind::Real;
        node.real = 0;  // stays for a number too small to hold; the parser refuses those too large
        return std::from_chars(text, end, node.real).ptr == end;
    }

    bool String(const char* text, unsigned length, bool) {
        Node& node = Add(Node::Kind::Text);
        node.text = text;
        node.size = length;
        return true;
    }
    bool Key(const char* text, unsigned length, bool) {
        // An empty key has a character to look at too, as the parser ends each text in the buffer
        // with a NUL.
        if (text[0] == '$') nodes[open.back()].hasReservedKeys = true;
        return String(text, length, false);
    }

    bool StartObject() { return Open(Node::Kind::Object); }
    bool StartArray() { return Open(Node::Kind::Array); }
    bool EndObject(unsigned) { return Close(); }
    bool EndArray(unsigned) { return Close(); }

private:
    Node& Add(Node::Kind kind) {
        Node& node = nodes.emplace_back();
        node.kind = kind;
        return node;
    }
    bool Open(Node::Kind kind) {
        if (open.size() == kMaxDepth)
            throw Error(fmt::format("The JSON text is nested deeper than {} levels", kMaxDepth));
        // An index, because a pointer would dangle once the vector grows.
        open.push_back(nodes.size());
        return Add(kind), true;
    }
    bool Close() {
        // For {"a":[1,2]} the nodes are object 0, key 1, array 2 and numbers 3 and 4: the array
        // gets 5 - 2 - 1 = 2, the object 5 - 0 - 1 = 4.
        nodes[open.back()].size = static_cast<std::uint32_t>(nodes.size() - open.back() - 1);
        open.pop_back();
        return true;
    }

    std::vector<Node>& nodes;
    std::vector<std::size_t> open;
};

}  // namespace

const Node* Node::Find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    // name[1] is the key's value, and its End is the next key. Of duplicate keys the first wins.
    for (const Node* name = First(); name != End(); name = name[1].End()) {
        if (name->Text() == key) return name + 1;
    }
    return nullptr;
}

Document::Document(std::string_view text) : buffer(WithStandardEscapes(text)) {
    // Keeps text lengths and node counts, at most one node per byte, within the 32 bits of
    // Node::size.
    if (buffer.size() > std::numeric_limits<std::int32_t>::max()) throw Error("The JSON text is too long");
    constexpr unsigned kFlags = rapidjson::kParseInsituFlag | rapidjson::kParseIterativeFlag |
                                rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag;
    nodes.reserve(buffer.size() / 10);
    NodeBuilder builder(nodes);
    rapidjson::InsituStringStream stream(buffer.data());
    rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
    // The parser takes a NUL byte for the end of the text.
    if (result && stream.Tell() != buffer.size())
        result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
    if (result.IsError()) {
        // The text itself stays out of the message: it may hold a secret.
        throw Error(fmt::format("Invalid JSON at byte {}: {}", result.Offset(),
                                rapidjson::GetParseError_En(result.Code())));
    }
}

}  // namespace quor::json
