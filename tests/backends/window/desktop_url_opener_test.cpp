#include "backends/window/desktop_url_opener.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace quor {
namespace {

// The desktop's launcher takes a text that begins with "-" for an option and one without a scheme for a
// file, so neither reaches it. Links themselves are not opened here.
TEST(DesktopUrlOpener, WhatIsNoLinkIsRefused) {
    test::LogCapture log;
    for (const char* text : {"--help", "-x https://example.com", "www.example.com", "docs/a:b", ""}) {
        log.Clear();
        DesktopUrlOpener().Open(text);
        EXPECT_EQ(log.Errors(),
                  std::vector<std::string>{fmt::format("Cannot open {}: it is not a link", text)});
    }
}

}  // namespace
}  // namespace quor
