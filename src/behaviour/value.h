#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/vectors.h"
#include "platform/engine/object.h"
#include "util/json/type_info.h"

namespace quor::behaviour {

using json::Type;
using json::TypeOf;

// The kinds that are copied, lie within a Value and always have a value.
template <class T>
concept Plain = std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, Vector2> ||
                std::same_as<T, Vector3> || std::same_as<T, Vector4>;
// They are copied as bytes. The vectors, which zero themselves when made, are not trivially copyable by
// the letter, but they are bare floats whose copy constructor copies just those bytes.
static_assert(std::is_standard_layout_v<Vector4> && sizeof(Vector4) == 4 * sizeof(float));

// What travels between modules: nothing, or a value of a registered type. Copies share an object.
class Value {
public:
    Value() = default;
    Value(std::nullopt_t) {}
    template <Plain T>
    Value(T value) : type(TypeOf<T>()) {
        // Written in one piece, since copies read it in one: a read of what was just written in parts
        // waits until they have all reached the cache, and values are copied soon after they are made.
        if constexpr (std::same_as<T, bool>) {
            using Whole = char __attribute__((vector_size(sizeof plain)));
            Whole whole{};
            whole[0] = value;
            std::memcpy(plain, &whole, sizeof whole);
        } else {
            using Whole = float __attribute__((vector_size(sizeof plain)));
            Whole whole{};
            std::memcpy(&whole, &value, sizeof value);  // NOLINT(bugprone-undefined-memory-manipulation)
            std::memcpy(plain, &whole, sizeof whole);
        }
    }
    Value(std::string text) : Value(std::make_shared<std::string>(std::move(text))) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::optional<std::string> text) : Value(text ? Value(std::move(*text)) : Value()) {}
    template <class T>
    Value(std::shared_ptr<T> shared) : Value(TypeOf<T>(), std::move(shared)) {}
    template <class T>
    Value(const Handle<T>& handle)
        : Value(TypeOf<T>(), handle ? std::make_shared<Handle<T>>(handle) : nullptr) {}
    // Not for the plain kinds.
    Value(Type type, std::shared_ptr<void> shared)
        : type(shared ? type : nullptr), object(std::move(shared)) {}
    explicit Value(const json::Any& any);

    // 0, false or the zero vector; nothing for any other type.
    static Value ZeroOf(Type type);

    explicit operator bool() const { return type != nullptr; }
    Type GetType() const { return type; }
    template <class T>
    bool Is() const {
        return type == TypeOf<T>();
    }

    // Throws InvalidCastError for a value of another type, NullReferenceError for no value of a plain kind.
    void RequireType(Type wanted) const {
        if (type != wanted) CheckMismatch(wanted);
    }

    // After RequireType: a plain kind as it is, a text as std::optional, a scene object or component
    // as a Handle and anything else as a std::shared_ptr.
    template <class T>
    auto As() && {
        if constexpr (Plain<T> || std::same_as<T, std::string> || std::derived_from<T, Object>) {
            return std::as_const(*this).template As<T>();
        } else {
            RequireType(TypeOf<T>());
            return std::static_pointer_cast<T>(std::move(object));  // without touching the count
        }
    }
    template <class T>
    auto As() const& {
        RequireType(TypeOf<T>());
        if constexpr (Plain<T>) {
            T value;
            std::memcpy(&value, plain, sizeof value);  // NOLINT(bugprone-undefined-memory-manipulation)
            return value;
        } else if constexpr (std::same_as<T, std::string>) {
            return object ? std::optional(*static_cast<const T*>(object.get())) : std::nullopt;
        } else if constexpr (std::derived_from<T, Object>) {
            return object ? *static_cast<const Handle<T>*>(object.get()) : Handle<T>();
        } else {
            return std::static_pointer_cast<T>(object);
        }
    }

    // For code that knows the type only at run time.
    const void* Data() const { return object ? object.get() : plain; }
    const std::shared_ptr<void>& Shared() const { return object; }

    // The value as reading its JSON anew would give it: an object of its own, not yet resolved.
    Value FreshCopy() const;

private:
    void CheckMismatch(Type wanted) const;

    alignas(sizeof(Vector4)) std::byte plain[sizeof(Vector4)]{};
    Type type = nullptr;
    std::shared_ptr<void> object;
};

bool IsPlain(Type type);
// "null" for none.
std::string_view NameOf(Type type);

// A number that serves as an integer: cut towards zero and held within the range; NaN is 0.
std::int32_t ToInteger(float number);

}  // namespace quor::behaviour
