#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::json {

// Text nested deeper than this is refused, so that conversions may recurse.
inline constexpr int kMaxDepth = 256;

// One value of a Document. An array is followed in memory by its elements, an object by its keys
// and values in turn.
struct Node {
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Real, Text, Array, Object };

    bool IsContainer() const { return kind >= Kind::Array; }
    std::string_view Text() const { return {text, size}; }

    // `for (const Node* child = node.First(); child != node.End(); child = child->End())`
    const Node* First() const { return this + 1; }
    const Node* End() const { return this + 1 + (IsContainer() ? size : 0); }
    // The value of an object's key, or null.
    const Node* Find(std::string_view key) const;

    union {
        bool boolean;
        std::int64_t integer;
        double real;
        const char* text;
    };
    std::uint32_t size = 0;  // bytes of a text, nodes within a container
    Kind kind = Kind::Null;
    bool hasReservedKeys = false;  // an object with a key that begins with "$"
};

// A parsed JSON text. Beyond standard JSON it reads a byte-order mark, NaN and the infinities,
// and the escapes \a and \0. Throws Error for anything else. Any thread.
class Document {
public:
    explicit Document(std::string_view text);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    const Node& Root() const { return nodes.front(); }

private:
    std::string buffer;
    std::vector<Node> nodes;
};

}  // namespace quor::json
