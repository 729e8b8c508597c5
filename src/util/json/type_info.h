#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "util/json/forward.h"

namespace quor::json {

// A type that JSON texts can name. See util/json/registry.h for how types get here.
struct TypeInfo {
    std::string name;
    std::type_index type;

    // For a Polymorphic class: makes one with its defaults; null when the class is abstract.
    bool polymorphic = false;
    std::unique_ptr<Polymorphic> (*make)() = nullptr;

    // For a type that Any can hold; `read` gives null when the node does not fit.
    std::shared_ptr<void> (*read)(Reader&, const Node&) = nullptr;
    void (*write)(Writer&, const void*) = nullptr;  // a record's members, any other value whole
    bool record = false;
};

// A member that holds a type, written as its full name. Types are compared by address.
using Type = const TypeInfo*;

// Null for a type that is not registered. Any thread.
Type FindType(std::string_view name);
Type FindType(std::type_index type);
// Throws Error for a type that is not registered.
Type RequireType(std::type_index type);

template <class T>
Type TypeOf() {
    static const Type type = RequireType(typeid(T));
    return type;
}

// A member of type "any value": nothing, or a value of a registered type. Copies share the value.
class Any {
public:
    Any() = default;
    Any(Type type, std::shared_ptr<void> value) : type(value ? type : nullptr), value(std::move(value)) {}

    template <class T>
    static Any Of(T value) {
        return {TypeOf<T>(), std::make_shared<T>(std::move(value))};
    }

    explicit operator bool() const { return type != nullptr; }
    Type GetType() const { return type; }
    const void* Data() const { return value.get(); }
    const std::shared_ptr<void>& Shared() const { return value; }
    // Null unless it holds exactly a T.
    template <class T>
    std::shared_ptr<T> As() const {
        return type && type->type == typeid(T) ? std::static_pointer_cast<T>(value) : nullptr;
    }

private:
    Type type = nullptr;
    std::shared_ptr<void> value;
};

}  // namespace quor::json
