#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/date_time.h"
#include "platform/core/vectors.h"
#include "util/json/reader.h"
#include "util/json/writer.h"

// Typed values to JSON and back. A record lists its members once, beside its fields:
//
//     struct FileData {
//         std::string filename;
//         void Members(json::MemberTable& member) { member("filename", filename); }
//     };
//
// An enumeration names its members from 0 up, in its own namespace ("" for a gap):
//
//     constexpr auto EnumNames(Unit) { return std::array{"Pixel", "Percent"}; }
//
// Reading merges the text into a value that already has its defaults. What does not fit leaves the
// value as it was. null gives an empty pointer or optional (also as a list's element) and the zero
// value of anything else; so a text whose null must be told from "" is a std::optional<std::string>.
namespace quor::json {

// How one type is converted. Specialise it for a type with a form of its own:
//     static bool Read(Reader&, const Node& content, Type tag, T& value);  // false: does not fit
//     static void Write(Writer&, const T& value);
template <class T>
struct Converter;

template <class T>
bool Read(Reader& reader, const Node& node, T& value) {
    if (node.kind == Node::Kind::Null) {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) value = T();
        return true;
    }
    if (!node.hasReservedKeys) return Converter<T>::Read(reader, node, nullptr, value);
    const Reader::Unwrapped unwrapped(reader, node);
    return !unwrapped.unknownTag && Converter<T>::Read(reader, *unwrapped.content, unwrapped.tag, value);
}

template <class T>
void Write(Writer& writer, const T& value) {
    Converter<T>::Write(writer, value);
}

// What a record's Members function is given, to be read or written.
class MemberTable {
public:
    explicit MemberTable(Writer& writer) : writer(&writer) {}
    MemberTable(Reader& reader, const Node& object)
        : reader(&reader), object(&object), next(object.First()) {}

    bool IsReading() const { return reader != nullptr; }

    // A std::vector is a growable list here: the text is merged into it position by position.
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (writer) {
            writer->Key(key);
            Write(*writer, field);
        } else if (const Node* node = Find(key)) {
            Read(*reader, *node, field);
        }
    }

    // A fixed array: rebuilt from the text alone.
    template <class T, class Allocator>
    void Array(std::string_view key, std::vector<T, Allocator>& field) {
        if (writer) return (*this)(key, field);
        std::vector<T, Allocator> fresh;
        if (const Node* node = Find(key); node && Read(*reader, *node, fresh)) field = std::move(fresh);
    }

private:
    const Node* Find(std::string_view key);

    Writer* writer = nullptr;
    Reader* reader = nullptr;
    const Node* object = nullptr;
    const Node* next = nullptr;
};

// The engine's vectors and colours are records too.
void ListMembers(MemberTable& member, Vector2& value);
void ListMembers(MemberTable& member, Vector3& value);
void ListMembers(MemberTable& member, Vector4& value);
void ListMembers(MemberTable& member, Color& value);
template <class T>
    requires requires(T& record, MemberTable& table) { record.Members(table); }
void ListMembers(MemberTable& member, T& record) {
    record.Members(member);
}

template <class T>
concept Record = requires(T& record, MemberTable& table) { ListMembers(table, record); };

template <Record T>
struct Converter<T> {
    static bool Read(Reader& reader, const Node& node, Type, T& record) {
        if (node.kind != Node::Kind::Object) return false;
        const Reader::Level level(reader);
        MemberTable table(reader, node);
        ListMembers(table, record);
        return true;
    }
    static void WriteMembers(Writer& writer, const T& record) {
        MemberTable table(writer);
        ListMembers(table, const_cast<T&>(record));  // one list serves both ways; writing changes nothing
    }
    static void Write(Writer& writer, const T& record) {
        writer.BeginObject();
        WriteMembers(writer, record);
        writer.EndObject();
    }
};

template <class T>
concept Scalar = std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> ||
                 std::same_as<T, DateTime> || std::same_as<T, Type>;

// Instantiated in convert.cpp.
template <class T>
struct ScalarConverter {
    static bool Read(Reader&, const Node& node, Type, T& value);
    static void Write(Writer& writer, const T& value);
};

template <Scalar T>
struct Converter<T> : ScalarConverter<T> {};

template <>
struct Converter<Any> {
    static bool Read(Reader& reader, const Node& node, Type tag, Any& value);
    static void Write(Writer& writer, const Any& value);
};

namespace detail {

// A number is rounded, and held within the range.
std::optional<std::int64_t> ReadInteger(const Node& node, std::int64_t least, std::int64_t most);
std::optional<std::int64_t> ReadEnum(const Node& node, std::span<const char* const> names);
void WriteEnum(Writer& writer, std::int64_t value, std::span<const char* const> names);

struct DeclaredType {
    const std::type_info& type;
    bool (*accepts)(const Polymorphic&);
    std::unique_ptr<Polymorphic> (*make)();
};
// The instance to read into; null when `existing` already is of the type to build.
std::unique_ptr<Polymorphic> MakeInstance(const DeclaredType& declared, Type tag,
                                          const Polymorphic* existing);
void WriteTagged(Writer& writer, const Polymorphic& record, const std::type_info& declared);

template <class T>
constexpr auto MakerOf() -> std::unique_ptr<Polymorphic> (*)() {
    if constexpr (std::is_default_constructible_v<T>)
        return []() -> std::unique_ptr<Polymorphic> { return std::make_unique<T>(); };
    return nullptr;
}

template <class Pointer>
struct PointerConverter {
    using T = typename Pointer::element_type;

    static bool Read(Reader& reader, const Node& node, Type tag, Pointer& pointer) {
        Pointer fresh;
        if constexpr (std::derived_from<T, Polymorphic>) {
            const DeclaredType declared{
                typeid(T), [](const Polymorphic& made) { return dynamic_cast<const T*>(&made) != nullptr; },
                MakerOf<T>()};
            if (node.kind != Node::Kind::Object) return false;
            if (auto made = MakeInstance(declared, tag, pointer.get()))
                fresh.reset(static_cast<T*>(made.release()));
        } else if (!pointer) {
            if constexpr (std::is_copy_constructible_v<Pointer>) {
                fresh = std::make_shared<T>();
            } else {
                fresh = std::make_unique<T>();
            }
        }
        if (!Converter<T>::Read(reader, node, tag, fresh ? *fresh : *pointer)) return false;
        if (fresh) pointer = std::move(fresh);
        return true;
    }

    static void Write(Writer& writer, const Pointer& pointer) {
        if (!pointer) return writer.Null();
        if constexpr (std::derived_from<T, Polymorphic>) {
            WriteTagged(writer, *pointer, typeid(T));
        } else {
            json::Write(writer, *pointer);
        }
    }
};

}  // namespace detail

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, std::uint64_t>)
struct Converter<T> {
    static bool Read(Reader&, const Node& node, Type, T& value) {
        const auto number =
            detail::ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (number) value = static_cast<T>(*number);
        return number.has_value();
    }
    static void Write(Writer& writer, T value) { writer.Integer(value); }
};

// A number in the text is taken as the underlying value, so a member may hold one without a name.
template <class T>
    requires std::is_enum_v<T>
struct Converter<T> {
    static constexpr auto kNames = EnumNames(T());

    static bool Read(Reader&, const Node& node, Type, T& value) {
        const auto number = detail::ReadEnum(node, kNames);
        if (number) value = static_cast<T>(*number);
        return number.has_value();
    }
    static void Write(Writer& writer, T value) {
        detail::WriteEnum(writer, static_cast<std::int64_t>(value), kNames);
    }
};

template <class T>
struct Converter<std::shared_ptr<T>> : detail::PointerConverter<std::shared_ptr<T>> {};

template <class T>
struct Converter<std::unique_ptr<T>> : detail::PointerConverter<std::unique_ptr<T>> {};

template <class T>
struct Converter<std::optional<T>> {
    static bool Read(Reader& reader, const Node& node, Type tag, std::optional<T>& value) {
        if (value) return Converter<T>::Read(reader, node, tag, *value);
        const bool fits = Converter<T>::Read(reader, node, tag, value.emplace());
        if (!fits) value.reset();
        return fits;
    }
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? json::Write(writer, *value) : writer.Null();
    }
};

template <class T, class Allocator>
struct Converter<std::vector<T, Allocator>> {
    static bool Read(Reader& reader, const Node& node, Type, std::vector<T, Allocator>& list) {
        if (node.kind != Node::Kind::Array) return false;
        const Reader::Level level(reader);
        std::size_t count = 0;
        for (const Node* element = node.First(); element != node.End(); element = element->End()) ++count;
        list.reserve(count);

        const std::size_t existing = list.size();
        std::size_t position = 0;
        for (const Node* element = node.First(); element != node.End(); element = element->End()) {
            if constexpr (std::same_as<T, bool>) {
                bool value = false;
                if (json::Read(reader, *element, value))
                    position < existing ? void(list[position] = value) : list.push_back(value);
            } else if (position < existing) {
                json::Read(reader, *element, list[position]);
            } else if (!json::Read(reader, *element, list.emplace_back())) {
                list.pop_back();
            }
            ++position;
        }
        return true;
    }
    static void Write(Writer& writer, const std::vector<T, Allocator>& list) {
        writer.BeginArray();
        for (const T& element : list) json::Write(writer, element);
        writer.EndArray();
    }
};

}  // namespace quor::json
