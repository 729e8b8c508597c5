/*
 * Holds the parts of the JSON conversion that need not be templates over every record, and the
 * scalar converters. While reading, MemberTable looks up each listed key in the parsed object and
 * the converters report whether a node fits, leaving the value alone if not. Values whose type is
 * known only at run time carry its registered name under "$type": the writers here add it, and
 * MakeInstance and the Any converter use it to build the right type again.
 */
#include "util/json/convert.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"

namespace quor::json {
namespace {

void WriteTag(Writer& writer, Type type) {
    writer.Key("$type");
    writer.Text(type->name);
}

}  // namespace

// Keys mostly come in the order of the table, so the search goes on from where the last one ended.
const Node* MemberTable::Find(std::string_view key) {
    // A name node is followed directly by its value, and the value's End() is the next name. The
    // second range wraps round: with keys a, b, c and the last hit on a, asking for a again tries
    // b and c first. A miss leaves the position as it was.
    const Node* const end = object->End();
    for (const auto& [from, to] : {std::pair(next, end), std::pair(object->First(), next)}) {
        for (const Node* name = from; name != to; name = name[1].End()) {
            if (name->Text() != key) continue;
            next = name[1].End();
            return name + 1;
        }
    }
    return nullptr;
}

void ListMembers(MemberTable& member, Vector2& value) {
    member("x", value.x);
    member("y", value.y);
}

void ListMembers(MemberTable& member, Vector3& value) {
    member("x", value.x);
    member("y", value.y);
    member("z", value.z);
}

void ListMembers(MemberTable& member, Vector4& value) {
    member("x", value.x);
    member("y", value.y);
    member("z", value.z);
    member("w", value.w);
}

void ListMembers(MemberTable& member, Color& value) {
    member("r", value.r);
    member("g", value.g);
    member("b", value.b);
    member("a", value.a);
}

// Kinds are not converted into each other, except that a floating-point member also takes an
// integer. The value is assigned only once the node is known to fit.
template <class T>
bool ScalarConverter<T>::Read(Reader&, const Node& node, Type, T& value) {
    if constexpr (std::same_as<T, bool>) {
        if (node.kind != Node::Kind::Boolean) return false;
        value = node.boolean;
    } else if constexpr (std::floating_point<T>) {
        if (node.kind != Node::Kind::Integer && node.kind != Node::Kind::Real) return false;
        value = node.kind == Node::Kind::Real ? static_cast<T>(node.real) : static_cast<T>(node.integer);
    } else if (node.kind != Node::Kind::Text) {
        return false;
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.Text();
    } else if constexpr (std::same_as<T, DateTime>) {
        const auto moment = DateTime::Parse(node.Text());
        if (!moment) return false;
        value = *moment;
    } else {
        const Type type = FindType(node.Text());
        if (!type) return false;
        value = type;
    }
    return true;
}

template <class T>
void ScalarConverter<T>::Write(Writer& writer, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        writer.Boolean(value);
    } else if constexpr (std::floating_point<T>) {
        writer.Real(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.Text(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        writer.Text(value.ToIso8601());
    } else {
        value ? writer.Text(value->name) : writer.Null();
    }
}

// The definitions above are visible only in this source, so a type added to Scalar needs its line
// here to link.
template struct ScalarConverter<bool>;
template struct ScalarConverter<float>;
template struct ScalarConverter<double>;
template struct ScalarConverter<std::string>;
template struct ScalarConverter<DateTime>;
template struct ScalarConverter<Type>;

bool Converter<Any>::Read(Reader& reader, const Node& node, Type tag, Any& value) {
    // The value is built afresh from the tag's type, not merged into what the Any held; without a
    // readable type the old content stays.
    auto held = tag && tag->read ? tag->read(reader, node) : nullptr;
    if (!held) return false;
    value = {tag, std::move(held)};
    return true;
}

void Converter<Any>::Write(Writer& writer, const Any& value) {
    const Type type = value.GetType();
    if (!type || !type->write) return writer.Null();
    writer.BeginObject();
    // A value that is no record has no members to put into the object, so it gets a key of its
    // own, as in {"$content": 5, "$type": ...}.
    if (!type->record) writer.Key("$content");
    type->write(writer, value.Data());
    WriteTag(writer, type);
    writer.EndObject();
}

namespace detail {

// Out-of-range numbers are clamped: 300 read into an 8-bit unsigned member gives 255. The bounds
// are compared before llrint, whose result is unspecified for a value that does not fit. In the
// default rounding mode halves go to the even neighbour, so 2.5 becomes 2.
std::optional<std::int64_t> ReadInteger(const Node& node, std::int64_t least, std::int64_t most) {
    if (node.kind == Node::Kind::Integer) return std::clamp(node.integer, least, most);
    if (node.kind != Node::Kind::Real || std::isnan(node.real)) return std::nullopt;
    if (node.real <= static_cast<double>(least)) return least;
    if (node.real >= static_cast<double>(most)) return most;
    return std::llrint(node.real);
}

std::optional<std::int64_t> ReadEnum(const Node& node, std::span<const char* const> names) {
    if (node.kind != Node::Kind::Text) return ReadInteger(node, INT32_MIN, INT32_MAX);
    const auto found = std::find(names.begin(), names.end(), node.Text());
    // An empty name marks a gap, so an empty text must not match it.
    if (found == names.end() || node.Text().empty()) return std::nullopt;
    return found - names.begin();
}

void WriteEnum(Writer& writer, std::int64_t value, std::span<const char* const> names) {
    // With the names "Pixel" and "Percent", 1 is written as "Percent" and 2 as the number 2, which
    // ReadEnum takes back.
    const bool named = value >= 0 && value < std::ssize(names) && *names[value] != '\0';
    named ? writer.Text(names[value]) : writer.Integer(value);
}

// A usable tag decides the type, otherwise the declared type does. Null tells the pointer
// converter to merge into the existing object, which happens only on an exact type match; without
// a tag, an existing object of a derived type is therefore replaced by a new one of the declared
// type.
std::unique_ptr<Polymorphic> MakeInstance(const DeclaredType& declared, Type tag,
                                          const Polymorphic* existing) {
    const auto cannotMake = [](const std::string& name) {
        return Error("Cannot create an instance of an interface or abstract type for " + name);
    };
    if (tag && tag->polymorphic) {
        if (existing && tag->type == typeid(*existing)) return nullptr;
        if (!tag->make) throw cannotMake(tag->name);
        // A tag that names no subtype of the declared type is ignored.
        if (auto made = tag->make(); declared.accepts(*made)) return made;
    }
    if (existing && declared.type == typeid(*existing)) return nullptr;
    // A registered maker takes precedence over the declared type's own, which is null if that type
    // cannot be default-constructed.
    const Type registered = FindType(declared.type);
    const auto make = registered ? registered->make : declared.make;
    if (!make) throw cannotMake(registered ? registered->name : declared.type.name());
    return make();
}

void WriteTagged(Writer& writer, const Polymorphic& record, const std::type_info& declared) {
    writer.BeginObject();
    Converter<Polymorphic>::WriteMembers(writer, record);
    // The tag is left out when the object is exactly of the declared type, since a reader builds
    // that type without one.
    if (typeid(record) != declared) WriteTag(writer, RequireType(typeid(record)));
    writer.EndObject();
}

}  // namespace detail
}  // namespace quor::json
