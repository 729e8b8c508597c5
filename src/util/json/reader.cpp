/*
 * Resolves the reserved keys "$ref", "$id", "$type" and "$content" during a conversion.
 * Constructing an Unwrapped follows a reference, records the object's id and marks the object open
 * until the destructor runs. The ids and the open list are shared through the Reader, so Unwrapped
 * objects must end in the reverse order of their start.
 */
#include "util/json/reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor::json {

// A reference reads its object anew instead of sharing it, so no record can come to own itself.
const Node& Reader::Follow(const Node& reference) {
    const auto found =
        reference.kind == Node::Kind::Text ? objectsById.find(reference.Text()) : objectsById.end();
    if (found == objectsById.end()) throw Error("A \"$ref\" in the JSON text names no object");
    const Node& target = *found->second;
    if (std::find(open.begin(), open.end(), &target) != open.end())
        throw Error("The JSON text holds a \"$ref\" loop");
    // Texts count with their length: copying a long one costs as much as copying many values.
    std::size_t cost = 0;
    // Walks the nodes one by one, nested ones included: {"$id":"1","a":5} costs 5, and a single
    // text of 4096 bytes also costs 5.
    for (const Node* part = &target; part != target.End(); ++part)
        cost += 1 + (part->kind == Node::Kind::Text ? part->size / 1024 : 0);
    if (cost > budget) throw Error("The \"$ref\" keys of the JSON text expand to too much");
    budget -= cost;
    return target;
}

Reader::Unwrapped::Unwrapped(Reader& reader, const Node& object) : content(&object), reader(reader) {
    if (const Node* reference = object.Find("$ref")) content = &reader.Follow(*reference);
    // Stays on the object whose keys are walked, while content may move to the value of
    // "$content".
    const Node& whole = *content;
    for (const Node* key = whole.First(); key != whole.End(); key = key[1].End()) {
        const Node& value = key[1];
        const bool isText = value.kind == Node::Kind::Text;
        if (key->Text() == "$type") {
            tag = isText ? FindType(value.Text()) : nullptr;
            unknownTag = !tag;
        } else if (key->Text() == "$content") {
            content = &value;
        } else if (key->Text() == "$id" && isText) {
            reader.objectsById[value.Text()] = &whole;
        }
    }
    // Comes last, since a constructor that throws runs no destructor to undo it.
    reader.open.push_back(&whole);
}

Reader::Level::Level(Reader& reader) : depth(reader.depth) {
    if (depth == kMaxDepth)
        throw Error(fmt::format("The JSON text is nested deeper than {} levels", kMaxDepth));
    ++depth;
}

}  // namespace quor::json
