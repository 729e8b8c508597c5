#pragma once

#include <string>

namespace quor {

// The busy panel, as far as the store and the client handler need it. It is a scene component,
// held as a Handle<BusyIndicator>. Its texts are plain, not localisation ids.
class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;

    virtual void ShowAtOnce() = 0;
    virtual void HideAtOnce() = 0;
    virtual void SetProgress(const std::string& text) = 0;
    virtual void SetInfo(const std::string& text) = 0;
};

}  // namespace quor
