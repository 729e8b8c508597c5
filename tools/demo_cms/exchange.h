#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "demo_cms/content_folder.h"

namespace quor::demo_cms {

// A request as it arrived.
struct Request {
    std::string method;
    std::string target;  // path and query, still encoded
    std::string contentType;
    std::string authorization;
    std::string body;
    int clientPort = 0;  // tells connections apart
};

// A request's target, taken apart and decoded.
struct Target {
    explicit Target(std::string_view text);

    // Whether the path fits the pattern, where "*" is any one segment; those are then in `wild`.
    bool Matches(std::string_view pattern, std::vector<std::string>& wild) const;
    // Empty for a missing key.
    std::string Query(const std::string& key) const;

    std::vector<std::string> segments;
    std::map<std::string, std::string> query;
};

struct Reply {
    // The envelope with those members, such as `"markers":[]`.
    static Reply Success(std::string_view members);
    static Reply Failure(int status, std::string_view error);
    static Reply Text(int status, std::string body);

    int status = 200;
    Bytes body;
    std::string contentType = "application/json";
    std::string location;
};

std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace quor::demo_cms
