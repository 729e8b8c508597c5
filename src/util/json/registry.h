#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "util/json/convert.h"
#include "util/json/type_info.h"

// Types get their full names here, from explicit Register... functions that run on the main thread
// before anything is converted. Registering a type again changes nothing. Truth values, numbers,
// texts, vectors, Color and Any ("System.Object") are there from the start.
namespace quor::json {

// Throws Error when the name belongs to another type.
Type Register(TypeInfo info);

// A Polymorphic class. `make` is for one that needs more than its default constructor.
template <std::derived_from<Polymorphic> T>
Type RegisterClass(std::string name, std::unique_ptr<Polymorphic> (*make)() = detail::MakerOf<T>()) {
    return Register({.name = std::move(name), .type = typeid(T), .polymorphic = true, .make = make});
}

template <class T>
TypeInfo DescribeValue(std::string name) {
    return {.name = std::move(name),
            .type = typeid(T),
            .read = [](Reader& reader, const Node& node) -> std::shared_ptr<void> {
                auto value = std::make_shared<T>();
                return Converter<T>::Read(reader, node, nullptr, *value) ? value : nullptr;
            },
            .write =
                [](Writer& writer, const void* value) {
                    if constexpr (Record<T>) {
                        Converter<T>::WriteMembers(writer, *static_cast<const T*>(value));
                    } else {
                        Write(writer, *static_cast<const T*>(value));
                    }
                },
            .record = Record<T>};
}

// A type that Any can hold.
template <class T>
Type RegisterValue(std::string name) {
    return Register(DescribeValue<T>(std::move(name)));
}

// A type that texts can name but whose values have no JSON form.
template <class T>
Type RegisterName(std::string name) {
    return Register({.name = std::move(name), .type = typeid(T)});
}

}  // namespace quor::json
