#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "util/json/forward.h"

// What the CMS holds for the optional features: legal notes, news and puzzles.
namespace quor {

struct LegalNote {
    std::string language;  // a token such as "EN"
    std::string imprint;
    std::string termsOfService;
    std::string privacyPolicy;

    void Members(json::MemberTable& member);
};

struct News {
    std::string _id;
    std::string projectId;
    std::string title;
    std::string message;
    std::string link;
    DateTime releaseDate;
    bool deleted = false;

    void Members(json::MemberTable& member);
};

enum class EventTypeEnum { MESSAGE, CONTENTENTRY, TRIGGER };
constexpr auto EnumNames(EventTypeEnum) {
    return std::array{"MESSAGE", "CONTENTENTRY", "TRIGGER"};
}

enum class EventCondition { ONCE, ONCEPERSESSION, ALWAYS };
constexpr auto EnumNames(EventCondition) {
    return std::array{"ONCE", "ONCEPERSESSION", "ALWAYS"};
}

// One piece of a puzzle.
struct ContentEntryPair {
    std::string id;        // of a content entry
    std::string puzzleId;  // the token that the entry contributes, not the id of a puzzle

    void Members(json::MemberTable& member);
};

struct Solution {
    std::string logic;  // tokens in the required order, joined by commas
    EventTypeEnum eventType{};
    std::string eventParameter;

    void Members(json::MemberTable& member);
};

struct Puzzle {
    std::string _id;
    std::string projectId;
    std::string title;
    std::vector<ContentEntryPair> contentEntries;
    std::vector<Solution> solutions;
    EventCondition condition{};
    std::string description;

    void Members(json::MemberTable& member);
};

}  // namespace quor
