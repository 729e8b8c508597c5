#pragma once

#include <string>

namespace quor {

// Hands a link (web, "tel://", "mailto:") to the program that the device keeps for it, as one
// argument and never through a shell. A failure is logged.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace quor
