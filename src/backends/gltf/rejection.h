/*
 * Ends a load with one uniform error and looks up file indices with a check. Index 5 into three
 * meshes throws "Could not load the model bundle: mesh 5 is out of range, there are 3".
 */
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor::gltf {

template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> reason, Args&&... args) {
    throw Error("Could not load the model bundle: " + fmt::format(reason, std::forward<Args>(args)...));
}

// The element that an index from the file names.
template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || std::size_t(index) >= list.size())
        Reject("{} {} is out of range, there are {}", what, index, list.size());
    return list[std::size_t(index)];
}

}  // namespace quor::gltf
