#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "util/json/convert.h"

namespace quor {

// A member that lists shared records. A null in the text is left out, so that no list holds one.
template <class T>
void RecordList(json::MemberTable& member, std::string_view key, std::vector<std::shared_ptr<T>>& list) {
    member.Array(key, list);
    if (member.IsReading()) std::erase(list, nullptr);
}

// The same where a missing list must be told from an empty one.
template <class T>
void RecordList(json::MemberTable& member, std::string_view key,
                std::optional<std::vector<std::shared_ptr<T>>>& list) {
    member(key, list);
    if (member.IsReading() && list) std::erase(*list, nullptr);
}

}  // namespace quor
