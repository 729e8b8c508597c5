/*
 * Opens PDF files with Poppler and renders single pages to opaque bitmaps. Open turns down a
 * missing, locked, unreadable or empty file before it hands out a PopplerDocument, which keeps the
 * parsed document and its page count. RenderPage measures a page, scales it to fit the box asked
 * for and has ToBitmap convert Poppler's picture.
 */
#include "backends/pdf/poppler_renderer.h"

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <fmt/core.h>

#include "platform/core/errors.h"

namespace quor {
namespace {

constexpr double kPointsPerInch = 72;

Bitmap ToBitmap(const poppler::image& image) {
    Bitmap bitmap(image.width(), image.height());
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by Poppler's own stride, which may exceed four bytes a pixel; the wide
        // type keeps the offset from overflowing an int.
        const char* row = image.const_data() + std::ptrdiff_t(y) * image.bytes_per_row();
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint32_t argb = 0;
            // A pixel is one 32-bit number in the machine's byte order, so shifts on the whole
            // number find the colours on any machine.
            std::memcpy(&argb, row + x * 4, 4);
            std::uint8_t* pixel = bitmap.At(x, y);
            pixel[0] = argb >> 16 & 0xFF;
            pixel[1] = argb >> 8 & 0xFF;
            pixel[2] = argb & 0xFF;
            pixel[3] = 0xFF;
        }
    }
    return bitmap;
}

class PopplerDocument final : public PdfDocument {
public:
    explicit PopplerDocument(std::unique_ptr<poppler::document> opened)
        : document(std::move(opened)), pageCount(document->pages()) {}

    int PageCount() const override { return pageCount; }

    Bitmap RenderPage(int index, int maxWidth, int maxHeight) const override {
        // People count pages from 1; the long long keeps the largest int from overflowing, as this
        // runs before the index is checked.
        const std::string failure = fmt::format("Could not render page {} of the PDF document", index + 1LL);
        if (index < 0 || index >= pageCount) throw Error(failure);
        // Threads may share a document, but its pages are made and drawn one at a time.
        const std::lock_guard lock(mutex);
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page) throw Error(failure);

        double width = page->page_rect().width(), height = page->page_rect().height();
        // The page's rectangle leaves out its rotation, while the rendered picture is turned, so a
        // page on its side swaps its measures.
        if (page->orientation() == poppler::page::landscape ||
            page->orientation() == poppler::page::seascape) {
            std::swap(width, height);
        }
        // Written as a negation so that NaN fails too.
        if (!(width >= 1 && height >= 1 && std::isfinite(width * height))) throw Error(failure);
        // The tighter side decides: 612 by 792 points in a box of 1000 by 1000, if kLongestSide
        // allows it, gives a scale of 1.263, so 773 by 1000 pixels at 90.9 dpi.
        const double scale = std::min(std::clamp(maxWidth, 1, kLongestSide) / width,
                                      std::clamp(maxHeight, 1, kLongestSide) / height);
        const auto pixels = [&](double points) { return std::max(1, int(std::lround(points * scale))); };

        poppler::page_renderer renderer;
        renderer.set_render_hints(poppler::page_renderer::antialiasing |
                                  poppler::page_renderer::text_antialiasing);
        const double dpi = scale * kPointsPerInch;
        const poppler::image image =
            renderer.render_page(page.get(), dpi, dpi, 0, 0, pixels(width), pixels(height));
        if (!image.is_valid()) throw Error(failure);
        return ToBitmap(image);
    }

private:
    // Must stay declared before pageCount, whose initialiser reads it.
    const std::unique_ptr<poppler::document> document;
    const int pageCount;
    mutable std::mutex mutex;
};

}  // namespace

PopplerRenderer::PopplerRenderer() {
    // It would write a line to standard error for every flaw of a file.
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
}

std::shared_ptr<PdfDocument> PopplerRenderer::Open(const std::string& path,
                                                   const std::string& password) const {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored))
        throw Error("Could not find the PDF document " + path);
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(path, password, password));
    // Comes before the page count, so that a wrong password is reported as encryption.
    if (document && document->is_locked()) throw Error(fmt::format("The PDF document {} is encrypted", path));
    if (!document || document->pages() < 1) throw Error("Could not read the PDF document " + path);
    return std::make_shared<PopplerDocument>(std::move(document));
}

}  // namespace quor
