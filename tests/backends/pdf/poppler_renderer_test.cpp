/*
 * Renders a fixture and tiny PDFs written on the spot through PopplerRenderer, and checks size,
 * colours and refusals. OpenOnePage builds a document around the page and trailer entries that a
 * test passes in, so a single property such as rotation or encryption can be varied. Pages are
 * scaled to the largest size that fits the given box while keeping their proportions.
 */
#include "backends/pdf/poppler_renderer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "support/temp_folder.h"

namespace quor {
namespace {

using testing::ElementsAre;

// At points to the first of the four bytes of a pixel: red, green, blue and alpha.
std::vector<int> ColorAt(const Bitmap& page, int x, int y) {
    return {page.At(x, y), page.At(x, y) + 4};
}

// The text has no cross-reference table, so Poppler has to find the objects by scanning. The
// folder object ends with this function, while the returned document lives on.
std::shared_ptr<PdfDocument> OpenOnePage(std::string_view page, std::string_view trailer = "") {
    const test::TempFolder folder;
    WriteFileAtomically(folder / "file",
                        fmt::format("%PDF-1.4\n1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj\n"
                                    "2 0 obj <</Type/Pages/Count 1/Kids[3 0 R]>> endobj\n"
                                    "3 0 obj <</Type/Page/Parent 2 0 R{}>> endobj\n"
                                    "trailer <</Root 1 0 R{}>>\n",
                                    page, trailer));
    return PopplerRenderer().Open(folder / "file", "");
}

TEST(PopplerRenderer, RendersEachPageAsLargeAsFits) {
    const auto document = PopplerRenderer().Open("tests/fixtures/media/pages.pdf", "");
    ASSERT_EQ(document->PageCount(), 3);
    const Bitmap first = document->RenderPage(0, 600, 600), second = document->RenderPage(1, 600, 600);
    EXPECT_THAT((std::array{first.width, first.height, second.width, second.height}),
                ElementsAre(400, 600, 600, 300));
    // Rows 298 and 301 lie on either side of the middle of the 600 rows, where red changes to
    // white.
    EXPECT_THAT(ColorAt(first, 399, 298), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(ColorAt(first, 399, 301), ElementsAre(255, 255, 255, 255));
    EXPECT_THAT(ColorAt(second, 0, 0), ElementsAre(0, 255, 0, 255));
    // Pages count from 0, so 3 is the first index past the end.
    EXPECT_THROW(document->RenderPage(3, 600, 600), Error);

    // Turned by 90 degrees, 100 x 200 becomes 200 x 100, which fits the box as 600 x 300.
    EXPECT_EQ(OpenOnePage("/MediaBox[0 0 100 200]/Rotate 90")->RenderPage(0, 600, 600).height, 300);
    // The box allows 2^30 pixels a side, so the limit on the longest side has to take effect.
    EXPECT_EQ(OpenOnePage("/MediaBox[0 0 90000000 9000]")->RenderPage(0, 1 << 30, 1 << 30).width,
              PdfDocument::kLongestSide);
}

TEST(PopplerRenderer, RefusesWhatItCannotShow) {
    for (const char* path : {"missing.pdf", "tests/fixtures/media", "tests/fixtures/media/tone.mp3"}) {
        EXPECT_THROW(PopplerRenderer().Open(path, ""), Error) << path;
    }
    // The argument {0} fills both O and U, which are 32 bytes long in this revision.
    const std::string lock = fmt::format("/ID[(a)(a)]/Encrypt<</Filter/Standard/V 1/R 2/P -4/O({0})/U({0})>>",
                                         std::string(32, 'x'));
    // Asking for the word keeps a general parsing error from passing as the refusal.
    EXPECT_THAT([&] { OpenOnePage("", lock); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("encrypted")));
}

}  // namespace
}  // namespace quor
