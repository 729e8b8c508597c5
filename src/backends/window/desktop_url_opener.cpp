#include "backends/window/desktop_url_opener.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace quor {

void DesktopUrlOpener::Open(const std::string& url) {
    // The desktop's launcher would take the one for an option and the other for a file.
    if (url.starts_with('-') || url.find(':') == std::string::npos || url.find(':') > url.find('/')) {
        LogError("Cannot open {}: it is not a link", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        LogError("Cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace quor
