#pragma once

#include <compare>
#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "util/json/convert.h"

namespace quor::behaviour {

// Text that holds up to `Size - 1` bytes within itself and only a longer one on the heap. Ids of modules
// and sockets are kept so: copying a graph then allocates nothing for them, and comparing one reads no
// memory beyond the module or socket that holds it. Any thread, as a std::string.
template <std::size_t Size>
class InlineText {
public:
    static constexpr std::size_t kInline = Size - 1;

    InlineText() = default;
    InlineText(std::string_view text) { Assign(text); }
    InlineText(const std::string& text) : InlineText(std::string_view(text)) {}
    InlineText(const char* text) : InlineText(std::string_view(text)) {}
    InlineText(const InlineText& other) {
        if (other.IsInline()) {
            Take(other);
        } else {
            Assign(other);
        }
    }
    InlineText(InlineText&& other) noexcept {
        Take(other);
        other.tag = 0;
    }
    InlineText& operator=(const InlineText& other) {
        if (this == &other) return *this;
        if (!other.IsInline() || !IsInline()) return *this = std::string_view(other);
        Take(other);
        return *this;
    }
    InlineText& operator=(InlineText&& other) noexcept {
        if (this == &other) return *this;
        Release();
        Take(other);
        other.tag = 0;
        return *this;
    }
    InlineText& operator=(std::string_view text);
    InlineText& operator=(const std::string& text) { return *this = std::string_view(text); }
    InlineText& operator=(const char* text) { return *this = std::string_view(text); }
    ~InlineText() { Release(); }

    operator std::string_view() const { return IsInline() ? std::string_view(text, tag) : Heap(); }
    std::string String() const { return std::string(std::string_view(*this)); }
    bool IsEmpty() const { return tag == 0; }
    void Clear() { *this = InlineText(); }

    friend bool operator==(const InlineText& id, std::string_view text) {
        return std::string_view(id) == text;
    }
    friend auto operator<=>(const InlineText& id, std::string_view text) {
        return std::string_view(id) <=> text;
    }

private:
    static constexpr unsigned char kOnHeap = 0xff;
    static_assert(kInline < kOnHeap && kInline >= sizeof(char*) + sizeof(std::size_t));

    bool IsInline() const { return tag != kOnHeap; }
    std::string_view Heap() const {
        const char* data = nullptr;
        std::size_t size = 0;
        std::memcpy(&data, text, sizeof data);
        std::memcpy(&size, text + sizeof data, sizeof size);
        return {data, size};
    }
    void Assign(std::string_view text);
    // All of it, as it is: the bytes, or the heap's pointer.
    void Take(const InlineText& other) {
        std::memcpy(text, other.text, kInline);
        tag = other.tag;
    }
    void Release() {
        if (!IsInline()) Free();
    }
    void Free();

    char text[kInline]{};   // the bytes, or the heap's pointer and size
    unsigned char tag = 0;  // the size, or kOnHeap
};

// A module's: the CMS gives 36 characters.
using Id = InlineText<40>;
// A socket's, which is a name such as "valueA" or "gameobjectreference".
using SocketId = InlineText<24>;
static_assert(sizeof(Id) == 40 && sizeof(SocketId) == 24);

extern template class InlineText<24>;
extern template class InlineText<40>;

template <std::size_t Size>
std::string operator+(std::string_view text, const InlineText<Size>& id) {
    std::string joined(text);
    joined += std::string_view(id);
    return joined;
}
template <std::size_t Size>
std::string operator+(const InlineText<Size>& id, std::string_view text) {
    std::string joined(id);
    joined += text;
    return joined;
}
template <std::size_t Size>
std::ostream& operator<<(std::ostream& stream, const InlineText<Size>& id) {
    return stream << std::string_view(id);
}

namespace detail {
fmt::format_context::iterator FormatText(const fmt::formatter<std::string_view>& format,
                                         std::string_view text, fmt::format_context& context);
}  // namespace detail

}  // namespace quor::behaviour

template <std::size_t Size>
struct quor::json::Converter<quor::behaviour::InlineText<Size>> {
    static bool Read(Reader&, const Node& node, Type, behaviour::InlineText<Size>& id) {
        if (node.kind != Node::Kind::Text) return false;
        id = node.Text();
        return true;
    }
    static void Write(Writer& writer, const behaviour::InlineText<Size>& id) { writer.Text(id); }
};

template <std::size_t Size>
struct fmt::formatter<quor::behaviour::InlineText<Size>> : fmt::formatter<std::string_view> {
    format_context::iterator format(const quor::behaviour::InlineText<Size>& id,
                                    format_context& context) const {
        return quor::behaviour::detail::FormatText(*this, id, context);
    }
};
