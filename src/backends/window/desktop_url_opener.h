#pragma once

#include "platform/device/url_opener.h"

namespace quor {

// Opens a link with the desktop's program for it.
class DesktopUrlOpener final : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace quor
