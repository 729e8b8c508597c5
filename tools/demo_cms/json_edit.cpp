/*
 * Reads, changes and prints plain JSON trees, and throws Error when a value has the wrong kind.
 * Lookups go through Find, which treats a null member like a missing one. Take and Set do the
 * changes, and the other setters build on them. All trees share one allocator, so a value can move
 * from one tree into another.
 */
#include "demo_cms/json_edit.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "platform/core/errors.h"

namespace quor::demo_cms {
namespace {

// It has no state and only passes calls to malloc and free, so threads may share it and values
// free their own memory.
rapidjson::CrtAllocator allocator;

Json MakeText(std::string_view text) {
    // The text is copied, so the value may outlive it. An empty view can have a null pointer,
    // hence the literal.
    return {text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator};
}

template <class Object>
Object* Find(Object& object, const char* key) {
    if (!object.IsObject()) throw Error(fmt::format("expected an object with \"{}\"", key));
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() || member->value.IsNull() ? nullptr : &member->value;
}

}  // namespace

Json Parse(std::string_view text) {
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::CrtAllocator> document(&allocator);
    // Full precision rounds numbers correctly, and the iterative parser does not use up the call
    // stack on deep nesting.
    document.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(text.data(),
                                                                                        text.size());
    if (document.HasParseError())
        throw Error(fmt::format("at byte {}: {}", document.GetErrorOffset(),
                                GetParseError_En(document.GetParseError())));
    // The tree's memory comes from the shared allocator, so it survives the document.
    return std::move(static_cast<Json&>(document));
}

std::string Print(const Json& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

// Adds the quotes and the escapes, so the result can go straight into a JSON text.
std::string Quoted(std::string_view text) {
    return Print(MakeText(text));
}

std::string ArrayOf(const std::vector<std::string>& elements) {
    return fmt::format("[{}]", fmt::join(elements, ","));
}

std::string TextOf(const Json& object, const char* key, const std::string& fallback) {
    const Json* value = Find(object, key);
    if (value && !value->IsString()) throw Error(fmt::format("\"{}\" must be a text", key));
    return value ? std::string(value->GetString(), value->GetStringLength()) : fallback;
}

double NumberOf(const Json& object, const char* key, double fallback) {
    const Json* value = Find(object, key);
    if (value && !value->IsNumber()) throw Error(fmt::format("\"{}\" must be a number", key));
    return value ? value->GetDouble() : fallback;
}

// The pointers hold only until the array grows or is destroyed.
std::vector<Json*> ElementsOf(Json& array) {
    if (array.IsNull()) return {};
    if (!array.IsArray()) throw Error("expected an array, not " + Print(array).substr(0, 60));
    std::vector<Json*> elements;
    for (Json& element : array.GetArray()) elements.push_back(&element);
    return elements;
}

std::vector<Json*> ElementsOf(Json& object, const char* key) {
    Json* array = Find(object, key);
    return array ? ElementsOf(*array) : std::vector<Json*>();
}

Json Take(Json& object, const char* key) {
    Json taken;
    if (Json* value = Find(object, key)) taken.Swap(*value);
    // Needed for a null member too, which Find does not report. EraseMember keeps the order of the
    // others.
    object.EraseMember(key);
    return taken;
}

void Set(Json& object, const char* key, Json value) {
    // AddMember does not look for an existing key and would add a second one. A replaced member
    // therefore moves to the end.
    Take(object, key);
    object.AddMember(MakeText(key), std::move(value), allocator);
}

void SetText(Json& object, const char* key, std::string_view text) {
    Set(object, key, MakeText(text));
}

std::string Default(Json& object, const char* key, const std::string& text) {
    // Null is replaced as well; a member of another kind stays, and TextOf throws.
    if (!Find(object, key)) SetText(object, key, text);
    return TextOf(object, key);
}

}  // namespace quor::demo_cms
