#pragma once

#include <cstddef>
#include <map>
#include <string_view>
#include <vector>

#include "util/json/document.h"
#include "util/json/type_info.h"

namespace quor::json {

// The state of one conversion from a Document: which objects "$ref" may name.
class Reader {
public:
    explicit Reader(const Document& document) : budget(8 * std::size_t(document.Root().size) + 1000) {}

    // One object with reserved keys while it is being read. Throws Error for a "$ref" that names
    // nothing, that lies within what it names, or that makes the text grow out of all proportion.
    class Unwrapped {
    public:
        Unwrapped(Reader& reader, const Node& object);
        Unwrapped(const Unwrapped&) = delete;
        Unwrapped& operator=(const Unwrapped&) = delete;
        ~Unwrapped() { reader.open.pop_back(); }

        const Node* content;  // behind "$ref" and "$content"
        Type tag = nullptr;
        bool unknownTag = false;

    private:
        Reader& reader;
    };

    // Counts the levels of a conversion, which references can make deeper than its text.
    class Level {
    public:
        explicit Level(Reader& reader);
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level() { --depth; }

    private:
        int& depth;
    };

private:
    const Node& Follow(const Node& reference);

    std::map<std::string_view, const Node*> objectsById;
    std::vector<const Node*> open;
    std::size_t budget;
    int depth = 0;
};

}  // namespace quor::json
