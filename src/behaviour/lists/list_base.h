#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "behaviour/value.h"

namespace quor::behaviour {

// What a list holds: values of its kind, or none. Every Value of the list shares it.
using ListBase = std::vector<Value>;

// One of the fourteen kinds of list. Each is a type of its own, also where the elements are alike.
struct ListKind {
    std::string_view name;
    Type list;
    Type element;
};

inline constexpr std::size_t kListKindCount = 14;
// Registers the list types at the first call; the types of their elements must be there by then.
const std::array<ListKind, kListKindCount>& ListKinds();

bool IsList(Type type);
// For a Value that is known to be a list or nothing; throws NullReferenceError for nothing.
ListBase& ElementsOf(const Value& list);

}  // namespace quor::behaviour
