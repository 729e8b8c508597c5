/*
 * Implements the parts of Value that depend on a type known only at run time. PlainSize decides
 * whether a value lies in the Value's own bytes or in a shared object, and construction, zero
 * values and mismatch errors follow from that.
 */
#include "behaviour/value.h"

#include <cmath>
#include <limits>

#include "behaviour/value_json.h"
#include "platform/core/errors.h"
#include "util/json/json_serializer.h"

namespace quor::behaviour {
namespace {

// 0 for a type that is not plain.
std::size_t PlainSize(Type type) {
    if (type == TypeOf<float>()) return sizeof(float);
    if (type == TypeOf<bool>()) return sizeof(bool);
    if (type == TypeOf<Vector2>()) return sizeof(Vector2);
    if (type == TypeOf<Vector3>()) return sizeof(Vector3);
    return type == TypeOf<Vector4>() ? sizeof(Vector4) : 0;
}

}  // namespace

Value::Value(const json::Any& any) : type(any.GetType()) {
    if (const std::size_t size = PlainSize(type)) {
        // A plain value is copied into the Value, while any other goes on sharing the object that
        // the Any holds.
        std::memcpy(plain, any.Data(), size);
    } else {
        object = any.Shared();
    }
}

Value Value::ZeroOf(Type type) {
    Value zero;
    // The bytes of a new Value are already zero, so naming the type is enough.
    if (IsPlain(type)) zero.type = type;
    return zero;
}

Value Value::FreshCopy() const {
    // Nothing changes a text, so it may be shared.
    return !object || Is<std::string>() ? *this : FromJson<Value>(ToJson(*this));
}

// RequireType calls this when the types differ. It returns without an error if there is no value
// and the wanted type is not plain, so that As can then give an empty result.
void Value::CheckMismatch(Type wanted) const {
    if (type) throw InvalidCastError(fmt::format("Unable to cast a {} to {}", type->name, NameOf(wanted)));
    if (IsPlain(wanted)) throw NullReferenceError("There is no value where a " + wanted->name + " is needed");
}

bool IsPlain(Type type) {
    return PlainSize(type) != 0;
}

std::string_view NameOf(Type type) {
    return type ? std::string_view(type->name) : "null";
}

std::int32_t ToInteger(float number) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(number)) return 0;
    // The range is checked first because casting a float outside it is undefined. The bound is
    // 2147483648, one above the largest result, which a float cannot hold exactly. Within the
    // range 2.9 gives 2 and -2.9 gives -2.
    if (number >= 0x1p31f) return Limits::max();
    return number <= -0x1p31f ? Limits::min() : static_cast<std::int32_t>(number);
}

}  // namespace quor::behaviour
