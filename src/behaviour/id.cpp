/*
 * Holds the parts of InlineText that copy text in or free heap memory, compiled once for the two
 * sizes in use. The tag decides the path: up to Size - 1 bytes stay in place, and a longer text
 * leaves only its pointer and size here.
 */
#include "behaviour/id.h"

#include <fmt/format.h>

namespace quor::behaviour {

template <std::size_t Size>
InlineText<Size>& InlineText<Size>::operator=(std::string_view assigned) {
    // With Size 24, 23 bytes are still copied in place and 24 go to the heap. The text may be a
    // part of this one, so the bytes are moved, not copied.
    if (IsInline() && assigned.size() <= kInline) {
        // A view of nothing may hold no pointer, which the copying must never be handed.
        if (!assigned.empty()) std::memmove(text, assigned.data(), assigned.size());
        tag = static_cast<unsigned char>(assigned.size());
        return *this;
    }
    InlineText fresh(assigned);  // `assigned` may lie within this one
    return *this = std::move(fresh);
}

// Overwrites without releasing, so it is only for an object that owns no heap text.
template <std::size_t Size>
void InlineText<Size>::Assign(std::string_view assigned) {
    if (assigned.size() <= kInline) {
        if (!assigned.empty()) std::memcpy(text, assigned.data(), assigned.size());
        tag = static_cast<unsigned char>(assigned.size());
        return;
    }
    char* const data = new char[assigned.size()];
    std::memcpy(data, assigned.data(), assigned.size());
    const std::size_t size = assigned.size();
    std::memcpy(text, &data, sizeof data);
    std::memcpy(text + sizeof data, &size, sizeof size);
    tag = kOnHeap;
}

template <std::size_t Size>
void InlineText<Size>::Free() {
    delete[] Heap().data();
    tag = 0;
}

// These match the extern declarations in the header; another size needs its own pair, or its users
// do not link.
template class InlineText<24>;
template class InlineText<40>;

fmt::format_context::iterator detail::FormatText(const fmt::formatter<std::string_view>& format,
                                                 std::string_view text, fmt::format_context& context) {
    return format.format(text, context);
}

}  // namespace quor::behaviour
