/*
 * Reads and writes a Value as JSON, either with a type tag by way of json::Any or, for
 * UntaggedValue, without one because the caller knows the type.
 */
#include "behaviour/value_json.h"

namespace quor::json {

using behaviour::UntaggedValue;
using behaviour::Value;

bool Converter<Value>::Read(Reader& reader, const Node& node, Type tag, Value& value) {
    Any any;
    // On failure the caller's value is left untouched.
    if (!Converter<Any>::Read(reader, node, tag, any)) return false;
    value = Value(any);
    return true;
}

void Converter<Value>::Write(Writer& writer, const Value& value) {
    // Points at the data while sharing ownership of the object, if there is one. A plain value has
    // none, so the pointer leads into the Value itself and must not be kept beyond the write.
    const std::shared_ptr<void> borrowed(value.Shared(), const_cast<void*>(value.Data()));
    Converter<Any>::Write(writer, {value.GetType(), borrowed});
}

bool Converter<UntaggedValue>::Read(Reader& reader, const Node& node, Type, UntaggedValue& untagged) {
    // The known type takes the place of the tag.
    return Converter<Value>::Read(reader, node, untagged.type, untagged.value);
}

void Converter<UntaggedValue>::Write(Writer& writer, const UntaggedValue& untagged) {
    const Type type = untagged.value.GetType();
    if (!type || !type->write) return writer.Null();
    // The braces of a record are written here, around what its type writes.
    if (type->record) writer.BeginObject();
    type->write(writer, untagged.value.Data());
    if (type->record) writer.EndObject();
}

}  // namespace quor::json
