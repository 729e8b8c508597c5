#pragma once

#include "behaviour/value.h"
#include "util/json/convert.h"

namespace quor::behaviour {

// A value whose type the surroundings fix, so that its JSON carries no tag.
struct UntaggedValue {
    Type type;
    Value& value;
};

}  // namespace quor::behaviour

// With a tag, as a member of type "any value".
template <>
struct quor::json::Converter<quor::behaviour::Value> {
    static bool Read(Reader& reader, const Node& node, Type tag, behaviour::Value& value);
    static void Write(Writer& writer, const behaviour::Value& value);
};

template <>
struct quor::json::Converter<quor::behaviour::UntaggedValue> {
    static bool Read(Reader& reader, const Node& node, Type, behaviour::UntaggedValue& untagged);
    static void Write(Writer& writer, const behaviour::UntaggedValue& untagged);
};
